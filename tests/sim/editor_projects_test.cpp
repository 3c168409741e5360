// Tests of the simulated editor's projects: the collection, names and files, protection,
// references, the active project, and opening a project from a folder.
#include <gtest/gtest.h>

#include "sim/vba_names.h"
#include "tests/sim/editor_fixture.h"
#include "tests/vba/files_fixture.h"

namespace trevlin::sim {
namespace {

using ProjectsTest = EditorTest;

TEST_F(ProjectsTest, ProjectsComeInTheOrderOfOpeningAndIndexOutOfRangeRaises9) {
  EXPECT_EQ(vbe->VBProjects()->Count(), 0);
  EXPECT_TRUE(vbe->ActiveVBProject().IsNothing());
  editor.NewProject("Budget", "C:\\Data\\Budget.xlsm");
  editor.NewProject("Letters", "C:\\Data\\Letters.docm", "Word");

  const Ref<host::VBProjects> projects = vbe->VBProjects();
  ASSERT_EQ(projects->Count(), 2);
  EXPECT_EQ(projects->Item(1)->Name(), "Budget");
  EXPECT_EQ(projects->Item(2)->Name(), "Letters");
  EXPECT_EQ(projects->Item(2)->FileName(), "C:\\Data\\Letters.docm");
  std::vector<std::string> names;
  for (const Ref<host::VBProject>& project : projects->Items()) names.push_back(project->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Budget", "Letters"}));
  EXPECT_EQ(RaisedNumber([&] { projects->Item(0); }), 9);
  EXPECT_EQ(RaisedNumber([&] { projects->Item(3); }), 9);
  // The first project opened is the active one.
  EXPECT_EQ(vbe->ActiveVBProject()->Name(), "Budget");
}

TEST_F(ProjectsTest, ReferencesListVbaThenTheHostLibrary) {
  const Ref<host::References> references =
      editor.NewProject("Orders", "C:\\Orders.accdb", "Access")->References();
  ASSERT_EQ(references->Count(), 4);
  EXPECT_EQ(references->Item(1)->Name(), "VBA");
  EXPECT_EQ(references->Item(2)->Name(), "Access");
  EXPECT_EQ(references->Item(3)->Name(), "stdole");
  EXPECT_EQ(references->Item(4)->Name(), "Office");
  EXPECT_EQ(RaisedNumber([&] { references->Item(5); }), 9);
}

TEST_F(ProjectsTest, FileNameIsEmptyForANeverSavedDocumentOrRaisesWhatIsSet) {
  const Ref<SimProject> project = editor.NewProject("VBAProject");
  EXPECT_EQ(project->FileName(), "");
  editor.SetFileNameError(project, err::kPathNotFound);
  EXPECT_EQ(RaisedNumber([&] { project->FileName(); }), 76);
  EXPECT_EQ(project->Name(), "VBAProject");  // the rest of the project still answers
  editor.SetFileNameError(project, 0);
  editor.SetProjectFile(project, "C:\\Book1.xlsm");
  EXPECT_EQ(project->FileName(), "C:\\Book1.xlsm");
}

TEST_F(ProjectsTest, ALockedProjectHidesItsComponents) {
  const Ref<SimProject> vault = editor.NewProject("Vault", "C:\\Vault.xlsm", "Excel", true);
  editor.AddComponent(vault, host::vbext_ct_StdModule, "Secrets");
  EXPECT_EQ(vault->Protection(), host::vbext_pp_locked);
  EXPECT_EQ(RaisedNumber([&] { vault->VBComponents(); }), kProjectProtected);
  EXPECT_EQ(vault->References()->Count(), 4);

  editor.SetLocked(vault, false);
  EXPECT_EQ(vault->Protection(), host::vbext_pp_none);
  EXPECT_EQ(vault->VBComponents()->Item(1)->Name(), "Secrets");
}

TEST_F(ProjectsTest, SettingTheActiveProjectSelectsNoComponent) {
  const Ref<SimProject> budget = editor.NewProject("Budget");
  const Ref<SimProject> letters = editor.NewProject("Letters");
  const Ref<SimComponent> module = editor.AddComponent(budget, host::vbext_ct_StdModule);
  editor.SelectComponent(module);
  ASSERT_FALSE(vbe->SelectedVBComponent().IsNothing());

  vbe->SetActiveVBProject(letters);
  EXPECT_TRUE(SameObject(vbe->ActiveVBProject(), letters));
  EXPECT_TRUE(vbe->SelectedVBComponent().IsNothing());
  // Selecting a component activates its project.
  editor.SelectComponent(module);
  EXPECT_TRUE(SameObject(vbe->ActiveVBProject(), budget));

  vbe->SetActiveVBProject(nullptr);
  EXPECT_TRUE(vbe->ActiveVBProject().IsNothing());
}

TEST_F(ProjectsTest, AClosedProjectLeavesAndItsObjectsRaise) {
  const Ref<SimProject> budget = editor.NewProject("Budget");
  const Ref<SimProject> letters = editor.NewProject("Letters");
  const Ref<SimComponent> module = editor.AddComponent(budget, host::vbext_ct_StdModule);
  editor.FocusCodeWindow(module);
  const Ref<host::CodeModule> code = module->CodeModule();

  editor.CloseProject(budget);
  EXPECT_EQ(vbe->VBProjects()->Count(), 1);
  EXPECT_TRUE(SameObject(vbe->ActiveVBProject(), letters));
  EXPECT_TRUE(vbe->SelectedVBComponent().IsNothing());
  EXPECT_TRUE(vbe->ActiveCodePane().IsNothing());
  EXPECT_EQ(vbe->ActiveWindow()->Type(), vbext_wt_MainWindow);
  EXPECT_EQ(RaisedNumber([&] { budget->Name(); }), err::kAutomation);
  EXPECT_EQ(RaisedNumber([&] { module->Name(); }), err::kAutomation);
  EXPECT_EQ(RaisedNumber([&] { code->CountOfLines(); }), err::kAutomation);
  // A closed project cannot be made active again.
  EXPECT_EQ(RaisedNumber([&] { vbe->SetActiveVBProject(budget); }), 5);
}

TEST_F(ProjectsTest, AProjectOpensFromAFolderWithTheProblemFilesLeftOut) {
  TempFolder folder;
  folder.Write("project.ini", "name = Plan\nhost = Word\nfile = C:\\Plan.docm\n");
  folder.Write("Main.bas", "Attribute VB_Name = \"Main\"\r\nSub Go()\r\nEnd Sub\r\n");
  folder.Write("Broken.bas", "Attribute VB_Name = \"Broken\"\r\nSub A()\r\n\x02\r\n");
  folder.Write("Helper.cls",
               "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
               "Attribute VB_Name = \"Helper\"\r\nOption Explicit\r\n");

  ProjectOverrides overrides;
  overrides.host = "Excel";
  const OpenedProject opened = editor.OpenProjectFolder(folder.path(), overrides);
  ASSERT_EQ(opened.problems.size(), 1u);
  EXPECT_EQ(opened.problems[0].file_name, "Broken.bas");
  EXPECT_EQ(opened.project->Name(), "Plan");
  EXPECT_EQ(opened.project->FileName(), "C:\\Plan.docm");
  EXPECT_EQ(opened.project->References()->Item(2)->Name(), "Excel");
  const Ref<host::VBComponents> components = opened.project->VBComponents();
  ASSERT_EQ(components->Count(), 2);
  EXPECT_EQ(components->Item("helper")->Type(), host::vbext_ct_ClassModule);
  EXPECT_EQ(components->Item("Main")->CodeModule()->Lines(1, 2), "Sub Go()\r\nEnd Sub");
}

TEST_F(ProjectsTest, AFolderThatIsNotThereRaises76) {
  EXPECT_EQ(RaisedNumber([&] { editor.OpenProjectFolder("/no/such/folder/here"); }), 76);
  EXPECT_EQ(vbe->VBProjects()->Count(), 0);
}

}  // namespace
}  // namespace trevlin::sim
