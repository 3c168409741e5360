// Tests of Office documents opened as projects of the simulated editor: what the project shows,
// and that a session that edits it never writes the document.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/vb_component.h"
#include "sim/vba_names.h"
#include "tests/sim/editor_fixture.h"
#include "tests/vba/documents_fixture.h"
#include "tests/vba/files_fixture.h"
#include "vba/files/component_file.h"
#include "vba/files/utf8_path.h"

namespace trevlin::sim {
namespace {

using ::testing::HasSubstr;
using DocumentsTest = EditorTest;

TEST_F(DocumentsTest, ADocumentOpensAsAProjectOfItsHost) {
  TempFolder folder;
  test::ProjectContents contents = BudgetProject();
  contents.modules[1].write_stream = false;
  const OpenedProject opened =
      editor.OpenDocument(folder.Write("Letters.docm", test::OpenXmlDocument(contents, "word")));
  const Ref<host::VBProject> project = opened.project;
  EXPECT_EQ(project->Name(), "BudgetTool");
  EXPECT_EQ(project->FileName(), PathToUtf8(std::filesystem::absolute(folder / "Letters.docm")));
  EXPECT_EQ(project->References()->Item(2)->Name(), "Word");
  EXPECT_EQ(project->Protection(), 0);
  const Ref<host::VBComponents> components = project->VBComponents();
  ASSERT_EQ(components->Count(), 3);
  EXPECT_EQ(components->Item("ThisWorkbook")->Type(), host::vbext_ct_Document);
  EXPECT_EQ(components->Item("Money")->Type(), host::vbext_ct_ClassModule);
  EXPECT_EQ(components->Item("frmEntry")->Type(), host::vbext_ct_MSForm);
  EXPECT_EQ(components->Item("Money")->CodeModule()->Lines(1, 2),
            "Public Property Get Value() As Currency\r\n    Value = 1");
  ASSERT_EQ(opened.problems.size(), 1u);
  EXPECT_EQ(opened.problems[0].file_name, "Planning");
  EXPECT_THAT(opened.problems[0].error.description,
              HasSubstr("module Planning: its stream Planning is not in the VBA storage"));
}

TEST_F(DocumentsTest, ALockedProjectIsLockedAndABrokenDocumentOpensNothing) {
  TempFolder folder;
  test::ProjectContents contents = BudgetProject();
  contents.locked = true;
  const OpenedProject locked =
      editor.OpenDocument(folder.Write("Vault.xls", test::BinaryDocument(contents)));
  EXPECT_EQ(locked.project->Protection(), 1);
  EXPECT_EQ(RaisedNumber([&] { locked.project->VBComponents(); }), 50289);

  EXPECT_EQ(RaisedNumber([&] { editor.OpenDocument(folder.Write("Broken.xlsm", "PK\x03\x04")); }),
            321);
  EXPECT_EQ(vbe->VBProjects()->Count(), 1);
}

TEST_F(DocumentsTest, EditsStayInMemoryAndTheDocumentIsNeverWritten) {
  TempFolder folder;
  const std::filesystem::path path =
      folder.Write("Budget.xlsm", test::OpenXmlDocument(BudgetProject()));
  const std::string before = folder.Read("Budget.xlsm");
  const auto modified = std::filesystem::last_write_time(path);

  const Ref<SimProject> project = editor.OpenDocument(path).project;
  const Ref<SimComponent> planning = editor.Component("BudgetTool", "Planning");
  editor.ReplaceCode(planning, "Sub Changed()\r\nEnd Sub");
  editor.AddComponent(project, host::vbext_ct_StdModule, "Added", "Sub New()\r\nEnd Sub\r\n");
  editor.RemoveComponent(editor.Component("BudgetTool", "Money"));
  editor.RenameProject(project, "Renamed");
  folder.Write("Imported.bas", "Attribute VB_Name = \"Imported\"\r\nSub I()\r\nEnd Sub\r\n");
  editor.ImportComponent(project, PathToUtf8(folder / "Imported.bas"));
  // Export writes component files as usual, read back as any exported file.
  planning->Export(PathToUtf8(folder / "Planning.bas"));
  editor.Component("Renamed", "ThisWorkbook")->Export(PathToUtf8(folder / "ThisWorkbook.cls"));
  editor.Component("Renamed", "frmEntry")->Export(PathToUtf8(folder / "frmEntry.frm"));
  editor.CloseProject(project);

  EXPECT_EQ(folder.Read("Budget.xlsm"), before);
  EXPECT_EQ(std::filesystem::last_write_time(path), modified);
  EXPECT_EQ(ParseComponentFile(folder / "Planning.bas").code,
            (CodeLines{"Sub Changed()", "End Sub"}));
  const ComponentFile document = ParseComponentFile(folder / "ThisWorkbook.cls");
  EXPECT_EQ(document.type, host::vbext_ct_Document);
  EXPECT_EQ(document.code.size(), 3u);
  const ComponentFile form = ParseComponentFile(folder / "frmEntry.frm");
  EXPECT_EQ(form.type, host::vbext_ct_MSForm);
  EXPECT_FALSE(form.frx);
  EXPECT_EQ(form.code, (CodeLines{"Private Sub UserForm_Click()", "End Sub"}));
}

}  // namespace
}  // namespace trevlin::sim
