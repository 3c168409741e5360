// Tests of the simulated editor's code modules: lines, edits and the index after each edit,
// lines out of range, and the hidden attributes kept through edits.
#include <gtest/gtest.h>

#include "sim/vba_names.h"
#include "tests/sim/editor_fixture.h"
#include "tests/vba/files_fixture.h"

namespace trevlin::sim {
namespace {

class CodeModuleTest : public EditorTest {
 protected:
  Ref<SimProject> project = editor.NewProject("VBAProject");
  Ref<SimComponent> component = editor.AddComponent(project, host::vbext_ct_StdModule, "Main",
                                                    "Option Explicit\r\n"
                                                    "\r\n"
                                                    "Sub First()\r\n"
                                                    "End Sub\r\n"
                                                    "\r\n"
                                                    "Function Second() As Long\r\n"
                                                    "End Function");
  Ref<host::CodeModule> code = component->CodeModule();
};

TEST_F(CodeModuleTest, LinesAreJoinedWithCrLf) {
  EXPECT_EQ(code->CountOfLines(), 7);
  EXPECT_EQ(code->Lines(3, 2), "Sub First()\r\nEnd Sub");
  EXPECT_EQ(code->Lines(7, 1), "End Function");
  EXPECT_EQ(code->Lines(8, 0), "");
  EXPECT_TRUE(SameObject(code->Parent(), component));
}

TEST_F(CodeModuleTest, LinesOutsideTheModuleRaise9) {
  const std::function<void()> calls[] = {
      [&] { code->Lines(0, 1); },         [&] { code->Lines(7, 2); },
      [&] { code->Lines(9, 0); },         [&] { code->Lines(1, -1); },
      [&] { code->InsertLines(0, "x"); }, [&] { code->InsertLines(9, "x"); },
      [&] { code->DeleteLines(0, 1); },   [&] { code->DeleteLines(6, 3); },
      [&] { code->ReplaceLine(8, "x"); },
  };
  for (size_t i = 0; i < std::size(calls); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(RaisedNumber(calls[i]), 9);
  }
  EXPECT_EQ(code->CountOfLines(), 7);
}

TEST_F(CodeModuleTest, EveryEditReindexesTheProcedures) {
  int32_t kind = -1;
  EXPECT_EQ(code->ProcBodyLine("Second", host::vbext_pk_Proc), 6);

  code->InsertLines(3, "' above First\r\nPrivate Sub Zero()\nEnd Sub");
  EXPECT_EQ(code->CountOfLines(), 10);
  EXPECT_EQ(code->ProcOfLine(4, kind), "Zero");
  EXPECT_EQ(code->ProcBodyLine("First", host::vbext_pk_Proc), 6);
  EXPECT_EQ(code->ProcBodyLine("Second", host::vbext_pk_Proc), 9);

  code->DeleteLines(3, 3);
  EXPECT_EQ(RaisedNumber([&] { code->ProcStartLine("Zero", host::vbext_pk_Proc); }), 35);
  EXPECT_EQ(code->ProcBodyLine("First", host::vbext_pk_Proc), 3);

  code->ReplaceLine(6, "Property Get Second() As Long");
  code->ReplaceLine(7, "End Property");
  EXPECT_EQ(code->ProcOfLine(6, kind), "Second");
  EXPECT_EQ(kind, host::vbext_pk_Get);
  EXPECT_EQ(RaisedNumber([&] { code->ProcBodyLine("Second", host::vbext_pk_Proc); }), 35);

  code->DeleteLines(1, code->CountOfLines());
  EXPECT_EQ(code->CountOfLines(), 0);
  EXPECT_EQ(code->CountOfDeclarationLines(), 0);
  code->InsertLines(1, "");
  EXPECT_EQ(code->CountOfLines(), 1);
}

TEST_F(CodeModuleTest, ReplaceLineWithLineBreaksMakesSeveralLines) {
  code->ReplaceLine(1, "Option Explicit\r\nPrivate mCount As Long\r\n");
  EXPECT_EQ(code->CountOfLines(), 9);
  EXPECT_EQ(code->Lines(1, 3), "Option Explicit\r\nPrivate mCount As Long\r\n");
  EXPECT_EQ(code->CountOfDeclarationLines(), 2);
}

TEST_F(CodeModuleTest, AddFromStringGoesAboveTheFirstProcedureOrAtTheEnd) {
  code->AddFromString("Private mCount As Long");
  EXPECT_EQ(code->Lines(1, 2), "Option Explicit\r\nPrivate mCount As Long");
  EXPECT_EQ(code->CountOfDeclarationLines(), 2);
  EXPECT_EQ(code->ProcBodyLine("First", host::vbext_pk_Proc), 4);

  const Ref<host::CodeModule> empty =
      editor.AddComponent(project, host::vbext_ct_ClassModule)->CodeModule();
  empty->AddFromString("Option Explicit");
  empty->AddFromString("Dim x As Long");
  EXPECT_EQ(empty->Lines(1, 2), "Option Explicit\r\nDim x As Long");
}

TEST_F(CodeModuleTest, ACodePaneCaretStaysInsideTheModuleAfterAnEdit) {
  const Ref<host::CodePane> pane = code->CodePane();
  EXPECT_TRUE(SameObject(pane, code->CodePane()));
  pane->SetSelection({7, 5, 7, 13});
  code->DeleteLines(5, 3);
  EXPECT_EQ(pane->GetSelection(), (host::Selection{4, 5, 4, 8}));
}

TEST(CodeModuleAttributesTest, HiddenAttributesFollowTheirLineThroughEdits) {
  TempFolder folder;
  Editor editor;
  const Ref<SimProject> project = editor.NewProject("VBAProject");
  const std::string file = PathToUtf8(
      folder.Write("Tools.bas",
                   "Attribute VB_Name = \"Tools\"\r\nOption Explicit\r\n"
                   "Public Function Answer() As Long\r\nAttribute Answer.VB_UserMemId = 0\r\n"
                   "  Answer = 42\r\nEnd Function\r\n"
                   "Public Sub Gone()\r\nAttribute Gone.VB_Description = \"bye\"\r\nEnd Sub\r\n"));
  const Ref<host::VBComponent> tools = project->VBComponents()->Import(file);
  const Ref<host::CodeModule> code = tools->CodeModule();
  ASSERT_EQ(code->CountOfLines(), 6);

  code->InsertLines(2, "' the answer");                         // moves Answer's attribute down
  code->ReplaceLine(3, "Public Function Answer() As Integer");  // keeps it below the header
  code->DeleteLines(6, 2);                                      // Gone and its attribute go
  tools->Export(PathToUtf8(folder / "Out.bas"));
  EXPECT_EQ(folder.Read("Out.bas"),
            "Attribute VB_Name = \"Tools\"\r\nOption Explicit\r\n' the answer\r\n"
            "Public Function Answer() As Integer\r\nAttribute Answer.VB_UserMemId = 0\r\n"
            "  Answer = 42\r\nEnd Function\r\n");
}

}  // namespace
}  // namespace trevlin::sim
