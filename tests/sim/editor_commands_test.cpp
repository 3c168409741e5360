// Tests of the editor's own commands behind its controls: insert, remove with its questions,
// view code and object, the properties windows, print, and the Insert Procedure dialog.
#include <gtest/gtest.h>

#include "sim/editor/editor_bars.h"
#include "sim/vba_names.h"
#include "tests/sim/editor_fixture.h"
#include "tests/vba/files_fixture.h"

namespace trevlin::sim {
namespace {

class CommandsTest : public EditorTest {
 protected:
  void Run(int32_t id) { vbe->CommandBars()->FindControl(id)->Execute(); }

  Ref<SimProject> project = editor.NewProject("VBAProject", "C:\\Book1.xlsm");
};

TEST_F(CommandsTest, InsertAddsTheKindWithTheFirstFreeNameAndShowsIt) {
  const struct {
    int32_t id;
    const char* name;
    int32_t type;
    int32_t window;
  } cases[] = {
      {control_id::kInsertModule, "Module1", host::vbext_ct_StdModule, host::vbext_wt_CodeWindow},
      {control_id::kInsertClassModule, "Class1", host::vbext_ct_ClassModule,
       host::vbext_wt_CodeWindow},
      {control_id::kInsertUserForm, "UserForm1", host::vbext_ct_MSForm, host::vbext_wt_Designer},
      {control_id::kInsertForm, "Form1", host::vbext_ct_VBForm, host::vbext_wt_Designer},
      {control_id::kInsertMDIForm, "MDIForm1", host::vbext_ct_VBMDIForm, host::vbext_wt_Designer},
      {control_id::kInsertUserControl, "UserControl1", host::vbext_ct_UserControl,
       host::vbext_wt_Designer},
      {control_id::kInsertPropertyPage, "PropertyPage1", host::vbext_ct_PropPage,
       host::vbext_wt_Designer},
      {control_id::kInsertUserDocument, "UserDocument1", host::vbext_ct_DocObject,
       host::vbext_wt_Designer},
      {control_id::kInsertModule, "Module2", host::vbext_ct_StdModule, host::vbext_wt_CodeWindow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.id);
    const Ref<host::VBComponent> selected = vbe->SelectedVBComponent();
    ASSERT_FALSE(selected.IsNothing());
    EXPECT_EQ(selected->Name(), c.name);
    EXPECT_EQ(selected->Type(), c.type);
    EXPECT_EQ(vbe->ActiveWindow()->Type(), c.window);
    EXPECT_TRUE(SameObject(selected->Collection()->Parent(), project));
  }
  EXPECT_EQ(vbe->ActiveCodePane()->CodeModule()->Parent()->Name(), "Module2");
  EXPECT_EQ(editor.CommandLog().front(), "Insert Module: Module1");
}

TEST_F(CommandsTest, InsertTakesTheGapAndTheActiveProject) {
  const Ref<SimProject> other = editor.NewProject("Other");
  editor.AddComponent(project, host::vbext_ct_StdModule, "Module1");
  editor.AddComponent(project, host::vbext_ct_StdModule, "Module3");
  Run(control_id::kInsertModule);
  EXPECT_EQ(vbe->SelectedVBComponent()->Name(), "Module2");

  vbe->SetActiveVBProject(other);
  Run(control_id::kInsertModule);
  EXPECT_EQ(vbe->SelectedVBComponent()->Name(), "Module1");
  EXPECT_TRUE(SameObject(vbe->SelectedVBComponent()->Collection()->Parent(), other));
}

TEST_F(CommandsTest, InsertDoesNothingWithoutAnUnlockedActiveProject) {
  editor.SetLocked(project, true);
  const Ref<host::CommandBarControl> insert =
      vbe->CommandBars()->FindControl(control_id::kInsertModule);
  EXPECT_FALSE(insert->Enabled());
  insert->Execute();
  editor.CloseProject(project);
  insert->Execute();
  EXPECT_TRUE(editor.CommandLog().empty());
  EXPECT_TRUE(vbe->SelectedVBComponent().IsNothing());
}

TEST_F(CommandsTest, AProjectHasOneMDIFormAtMost) {
  Run(control_id::kInsertMDIForm);
  EXPECT_FALSE(vbe->CommandBars()->FindControl(control_id::kInsertMDIForm)->Enabled());
  Run(control_id::kInsertMDIForm);
  EXPECT_EQ(project->VBComponents()->Count(), 1);
}

class RemoveTest : public CommandsTest {
 protected:
  void SetUp() override {
    module = editor.AddComponent(project, host::vbext_ct_StdModule, "Tools", "Sub A()\r\nEnd Sub");
    editor.FocusCodeWindow(module);
  }
  // The editor's remove command as the add-in finds it.
  void Remove() {
    vbe->CommandBars()->Item("Project Window")->Controls()->Item("&Remove Tools...")->Execute();
  }

  Ref<SimComponent> module;
  TempFolder folder;
};

TEST_F(RemoveTest, TheEditorAsksFirstAndNoRemovesWithoutExport) {
  editor.user().QueueAnswer(host::vbNo);
  Remove();
  EXPECT_EQ(project->VBComponents()->Count(), 0);
  ASSERT_EQ(editor.user().boxes().size(), 1u);
  EXPECT_EQ(editor.user().boxes()[0].prompt, "Do you want to export Tools before removing it?");
  EXPECT_EQ(editor.user().boxes()[0].style & 0xF, host::vbYesNoCancel);
  EXPECT_TRUE(editor.user().dialogs().empty());
  EXPECT_TRUE(vbe->SelectedVBComponent().IsNothing());
  EXPECT_TRUE(vbe->ActiveCodePane().IsNothing());
}

TEST_F(RemoveTest, CancelKeepsTheComponent) {
  editor.user().QueueAnswer(host::vbCancel);
  Remove();
  EXPECT_EQ(project->VBComponents()->Count(), 1);
  EXPECT_TRUE(editor.CommandLog().empty());
}

TEST_F(RemoveTest, YesExportsThroughTheSaveDialogThenRemoves) {
  editor.user().QueueAnswer(host::vbYes);
  editor.user().QueueChoice({PathToUtf8(folder / "Tools.bas")});
  Remove();
  EXPECT_EQ(project->VBComponents()->Count(), 0);
  ASSERT_EQ(editor.user().dialogs().size(), 1u);
  EXPECT_TRUE(editor.user().dialogs()[0].save);
  EXPECT_EQ(editor.user().dialogs()[0].proposedName, "Tools.bas");
  EXPECT_EQ(folder.Read("Tools.bas"), "Attribute VB_Name = \"Tools\"\r\nSub A()\r\nEnd Sub\r\n");
}

TEST_F(RemoveTest, YesThenCancellingTheDialogKeepsTheComponent) {
  editor.user().QueueAnswer(host::vbYes);
  editor.user().QueueCancel();
  Remove();
  EXPECT_EQ(project->VBComponents()->Count(), 1);
}

TEST_F(RemoveTest, AnExportThatFailsIsShownAndKeepsTheComponent) {
  std::filesystem::create_directory(folder / "Tools.bas");  // a folder where the file should go
  editor.user().QueueAnswer(host::vbYes);
  editor.user().QueueChoice({PathToUtf8(folder / "Tools.bas")});
  editor.user().QueueAnswer(host::vbYes);  // replace it?
  editor.user().QueueAnswer(host::vbOK);   // the failure
  Remove();
  EXPECT_EQ(project->VBComponents()->Count(), 1);
  EXPECT_EQ(editor.user().boxes().back().style & 0xF, host::vbOKOnly);
}

TEST_F(CommandsTest, ViewCodeAndViewObjectShowTheSelectedComponentsWindows) {
  const Ref<SimComponent> form = editor.AddComponent(project, host::vbext_ct_MSForm);
  const Ref<SimComponent> module = editor.AddComponent(project, host::vbext_ct_StdModule);
  editor.SelectComponent(form);
  Run(control_id::kViewObject);
  EXPECT_EQ(vbe->ActiveWindow()->Caption(), "UserForm1 (UserForm)");
  Run(control_id::kViewCode);
  EXPECT_EQ(vbe->ActiveWindow()->Caption(), "UserForm1 (Code)");

  editor.SelectComponent(module);
  EXPECT_FALSE(vbe->CommandBars()->FindControl(control_id::kViewObject)->Enabled());
  vbe->CommandBars()
      ->Item("Menu Bar")
      ->Controls()
      ->Item("View")
      ->Controls()
      ->Item("Object")
      ->Execute();
  EXPECT_EQ(vbe->ActiveWindow()->Caption(), "UserForm1 (Code)");
}

TEST_F(CommandsTest, PropertiesPrintAndProjectPropertiesActOnTheSelection) {
  const Ref<SimComponent> module = editor.AddComponent(project, host::vbext_ct_StdModule);
  editor.SelectComponent(module);
  vbe->CommandBars()->Item("View")->Controls()->Item("Properties Window")->Execute();
  EXPECT_EQ(vbe->ActiveWindow()->Type(), vbext_wt_PropertyWindow);
  EXPECT_EQ(vbe->ActiveWindow()->Caption(), "Properties - Module1");

  vbe->CommandBars()->Item("File")->Controls()->Item("Print...")->Execute();
  Run(control_id::kProjectProperties);
  EXPECT_EQ(editor.Prints(), (std::vector<PrintJob>{{"VBAProject", "Module1"}}));
  EXPECT_EQ(editor.CommandLog(),
            (std::vector<std::string>{"Properties Window: Module1", "Print: VBAProject.Module1",
                                      "Project Properties: VBAProject"}));
}

TEST_F(CommandsTest, InsertProcedureAddsWhatTheUserAnswersAndMovesTheCaret) {
  const Ref<SimComponent> module =
      editor.AddComponent(project, host::vbext_ct_StdModule, "Main", "Option Explicit");
  const Ref<host::CommandBarControl> procedure =
      vbe->CommandBars()->Item("Insert")->Controls()->Item("Procedure...");
  EXPECT_FALSE(procedure->Enabled());  // no code window is active
  editor.FocusCodeWindow(module);

  editor.user().QueueChoice({"Private Function Total"});
  procedure->Execute();
  const Ref<host::CodeModule> code = module->CodeModule();
  EXPECT_EQ(code->Lines(1, code->CountOfLines()),
            "Option Explicit\r\n\r\nPrivate Function Total()\r\n\r\nEnd Function");
  EXPECT_EQ(vbe->ActiveCodePane()->GetSelection(), (host::Selection{4, 1, 4, 1}));

  editor.user().QueueChoice({"Property Size"});
  procedure->Execute();
  EXPECT_EQ(code->ProcBodyLine("Size", host::vbext_pk_Let), 11);

  editor.user().QueueChoice({"Sub total"});  // the name is taken
  editor.user().QueueAnswer(host::vbOK);
  editor.user().QueueCancel();
  const int32_t lines = code->CountOfLines();
  procedure->Execute();
  procedure->Execute();
  EXPECT_EQ(code->CountOfLines(), lines);
  EXPECT_EQ(editor.user().boxes().back().prompt, "Ambiguous name detected: total");
}

}  // namespace
}  // namespace trevlin::sim
