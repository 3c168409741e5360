// Tests of the simulated editor's components: every type, lookups, properties, designers,
// import with the editor's renaming, bad files, and export round trips.
#include <gtest/gtest.h>

#include "sim/vba_names.h"
#include "tests/sim/editor_fixture.h"
#include "tests/vba/files_fixture.h"

namespace trevlin::sim {
namespace {

class ComponentsTest : public EditorTest {
 protected:
  Ref<SimProject> project = editor.NewProject("VBAProject", "C:\\Book1.xlsm");
};

struct TypeCase {
  int32_t type;
  const char* name;  // the editor's first name for a new one
  bool code;
  bool designer;
};

TEST_F(ComponentsTest, EveryTypeHasItsCodeModuleAndDesigner) {
  const TypeCase cases[] = {
      {host::vbext_ct_StdModule, "Module1", true, false},
      {host::vbext_ct_ClassModule, "Class1", true, false},
      {host::vbext_ct_MSForm, "UserForm1", true, true},
      {host::vbext_ct_ResFile, "Resource1", false, false},
      {host::vbext_ct_VBForm, "Form1", true, true},
      {host::vbext_ct_VBMDIForm, "MDIForm1", true, true},
      {host::vbext_ct_PropPage, "PropertyPage1", true, true},
      {host::vbext_ct_UserControl, "UserControl1", true, true},
      {host::vbext_ct_DocObject, "UserDocument1", true, true},
      {host::vbext_ct_RelatedDocument, "RelatedDocument1", false, false},
      {host::vbext_ct_ActiveXDesigner, "Designer1", true, true},
      {host::vbext_ct_Document, "Document1", true, false},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<SimComponent> component = editor.AddComponent(project, c.type);
    EXPECT_EQ(component->Name(), c.name);
    EXPECT_EQ(component->Type(), c.type);
    EXPECT_EQ(component->CodeModule().IsNothing(), !c.code);
    EXPECT_EQ(component->Designer().IsNothing(), !c.designer);
    if (c.designer) {
      const Ref<host::Window> window = component->DesignerWindow();
      EXPECT_EQ(window->Type(), host::vbext_wt_Designer);
      EXPECT_FALSE(window->Visible());
      EXPECT_TRUE(SameObject(window, component->DesignerWindow()));
    } else {
      EXPECT_EQ(RaisedNumber([&] { component->DesignerWindow(); }), 5);
    }
    EXPECT_TRUE(SameObject(component->Collection()->Parent(), project));
  }
  EXPECT_EQ(project->VBComponents()->Count(), 12);
  EXPECT_EQ(RaisedNumber([&] { editor.AddComponent(project, 12); }), 5);
  EXPECT_EQ(RaisedNumber([&] { editor.AddComponent(project, host::vbext_ct_ResFile, {}, "x"); }),
            5);
  EXPECT_EQ(project->VBComponents()->Count(), 12);
}

TEST_F(ComponentsTest, LookupsByIndexAndNameWithoutRegardToCase) {
  editor.AddComponent(project, host::vbext_ct_StdModule, "Main");
  editor.AddComponent(project, host::vbext_ct_ClassModule, "Übersicht");
  const Ref<host::VBComponents> components = project->VBComponents();
  EXPECT_EQ(components->Item(2)->Name(), "Übersicht");
  EXPECT_EQ(components->Item("ÜBERSICHT")->Type(), host::vbext_ct_ClassModule);
  EXPECT_EQ(components->Item("main")->Name(), "Main");
  EXPECT_EQ(RaisedNumber([&] { components->Item("Missing"); }), 9);
  EXPECT_EQ(RaisedNumber([&] { components->Item(0); }), 9);
  EXPECT_EQ(RaisedNumber([&] { components->Item(3); }), 9);
  ASSERT_EQ(components->Items().size(), 2u);
  EXPECT_TRUE(SameObject(components->Items()[0], components->Item(1)));
}

TEST_F(ComponentsTest, NamesFollowRenamingAndRefuseClashes) {
  const Ref<SimComponent> form = editor.AddComponent(project, host::vbext_ct_MSForm);
  editor.AddComponent(project, host::vbext_ct_StdModule, "Main");
  editor.RenameComponent(form, "frmLogin");
  EXPECT_EQ(form->Name(), "frmLogin");
  EXPECT_EQ(form->DesignerWindow()->Caption(), "frmLogin (UserForm)");
  EXPECT_EQ(form->Properties()->Item("name")->Value(), host::Variant(std::string("frmLogin")));
  // The designer block names the form too.
  EXPECT_NE(form->ToFile().header[1].find("} frmLogin"), std::string::npos);
  EXPECT_EQ(RaisedNumber([&] { editor.RenameComponent(form, "MAIN"); }), 5);
  EXPECT_EQ(RaisedNumber([&] { editor.RenameComponent(form, "1st"); }), 5);
  EXPECT_EQ(RaisedNumber([&] { editor.RenameComponent(form, "has space"); }), 5);
  EXPECT_EQ(form->Name(), "frmLogin");
  // The next new form takes the first free number.
  EXPECT_EQ(editor.AddComponent(project, host::vbext_ct_MSForm)->Name(), "UserForm1");
}

TEST_F(ComponentsTest, AVBFormHasTheMDIChildProperty) {
  const Ref<SimComponent> form = editor.AddComponent(project, host::vbext_ct_VBForm);
  const Ref<host::Property> mdiChild = form->Properties()->Item("MDIChild");
  EXPECT_EQ(mdiChild->Name(), "MDIChild");
  EXPECT_EQ(mdiChild->Value(), host::Variant(false));
  editor.SetMDIChild(form, true);
  EXPECT_EQ(mdiChild->Value(), host::Variant(true));
  editor.SetMDIChild(form, false);
  EXPECT_EQ(mdiChild->Value(), host::Variant(false));

  const Ref<SimComponent> module = editor.AddComponent(project, host::vbext_ct_StdModule);
  EXPECT_EQ(RaisedNumber([&] { module->Properties()->Item("MDIChild"); }), 9);
}

class ImportTest : public ComponentsTest {
 protected:
  TempFolder folder;
  static constexpr std::string_view kModule =
      "Attribute VB_Name = \"Module1\"\r\nOption Explicit\r\n\r\nSub Hello()\r\nEnd Sub\r\n";
};

TEST_F(ImportTest, ANameThatIsThereGetsOneAppendedUntilFree) {
  const std::string path = PathToUtf8(folder.Write("Module1.bas", kModule));
  const Ref<host::VBComponents> components = project->VBComponents();
  EXPECT_EQ(components->Import(path)->Name(), "Module1");
  EXPECT_EQ(components->Import(path)->Name(), "Module11");
  EXPECT_EQ(components->Import(path)->Name(), "Module111");
  const Ref<host::VBComponent> imported = components->Item("Module11");
  EXPECT_EQ(imported->Type(), host::vbext_ct_StdModule);
  EXPECT_EQ(imported->CodeModule()->CountOfLines(), 4);
  EXPECT_EQ(imported->CodeModule()->ProcBodyLine("Hello", host::vbext_pk_Proc), 3);
}

TEST_F(ImportTest, TheNameComesFromTheFileAndADocumentBecomesAClass) {
  const std::string path =
      PathToUtf8(folder.Write("Sheet.cls",
                              "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
                              "Attribute VB_Name = \"Sheet1\"\r\nAttribute VB_Base = "
                              "\"0{00020820-0000-0000-C000-000000000046}\"\r\n"
                              "Sub Calc()\r\nEnd Sub\r\n"));
  const Ref<host::VBComponent> imported = project->VBComponents()->Import(path);
  EXPECT_EQ(imported->Name(), "Sheet1");
  EXPECT_EQ(imported->Type(), host::vbext_ct_ClassModule);
}

TEST_F(ImportTest, ABadFileRaisesAndLeavesTheProjectAsItWas) {
  editor.AddComponent(project, host::vbext_ct_StdModule, "Main", "Sub A()\r\nEnd Sub");
  const std::string before = editor.dump();
  const struct {
    const char* what;
    std::string path;
    int32_t number;
  } cases[] = {
      {"missing", PathToUtf8(folder / "Missing.bas"), 53},
      {"not text", PathToUtf8(folder.Write("Binary.bas", "Sub A()\r\n\x01\r\nEnd Sub\r\n")), 321},
      {"not a component", PathToUtf8(folder.Write("Notes.txt", "hello")), 321},
      {"form without its frx",
       PathToUtf8(
           folder.Write("Gone.frm",
                        "VERSION 5.00\r\nBegin {C62A69F0-16DC-11CE-9E98-00AA00574A4F} Gone\r\n"
                        "   OleObjectBlob   =   \"Gone.frx\":0000\r\nEnd\r\n"
                        "Attribute VB_Name = \"Gone\"\r\n")),
       53},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Error error = RaisedBy([&] { project->VBComponents()->Import(c.path); });
    EXPECT_EQ(error.number, c.number);
    EXPECT_FALSE(error.description.empty());
    EXPECT_EQ(editor.dump(), before);
  }
}

class ExportTest : public ImportTest {};

TEST_F(ExportTest, AModuleRoundTripsByteForByteWithItsHiddenAttributes) {
  const std::string bytes =
      "Attribute VB_Name = \"Tools\"\r\nOption Explicit\r\n\r\n"
      "Public Function Answer() As Long\r\nAttribute Answer.VB_Description = \"The answer\"\r\n"
      "  Answer = 42\r\nEnd Function\r\n";
  const std::string source = PathToUtf8(folder.Write("Source.bas", bytes));
  const Ref<host::VBComponent> tools = project->VBComponents()->Import(source);
  EXPECT_EQ(tools->CodeModule()->Lines(3, 1), "Public Function Answer() As Long");
  EXPECT_EQ(tools->CodeModule()->Lines(4, 1), "  Answer = 42");

  tools->Export(PathToUtf8(folder / "Tools.bas"));
  EXPECT_EQ(folder.Read("Tools.bas"), bytes);
}

TEST_F(ExportTest, AFormWritesItsFrxBesideIt) {
  folder.Write("Login.frx", std::string("\x01\x02\x00\x03", 4));
  const std::string source = PathToUtf8(folder.Write(
      "Login.frm",
      "VERSION 5.00\r\nBegin {C62A69F0-16DC-11CE-9E98-00AA00574A4F} Login\r\n"
      "   Caption         =   \"Login\"\r\n   OleObjectBlob   =   \"Login.frx\":0000\r\nEnd\r\n"
      "Attribute VB_Name = \"Login\"\r\nAttribute VB_PredeclaredId = True\r\nOption Explicit\r\n"));
  const Ref<host::VBComponent> login = project->VBComponents()->Import(source);
  EXPECT_EQ(login->Type(), host::vbext_ct_MSForm);
  std::filesystem::create_directory(folder / "out");
  login->Export(PathToUtf8(folder / "out/Login.frm"));
  EXPECT_EQ(folder.Read("out/Login.frm"), folder.Read("Login.frm"));
  EXPECT_EQ(folder.Read("out/Login.frx"), std::string("\x01\x02\x00\x03", 4));
}

TEST_F(ExportTest, EditedCodeExportsAsItNowIsAndImportsBack) {
  const Ref<SimComponent> module = editor.AddComponent(project, host::vbext_ct_StdModule, "Calc");
  module->CodeModule()->AddFromString("Sub Add()\r\nEnd Sub");
  module->Export(PathToUtf8(folder / "Calc.bas"));
  EXPECT_EQ(folder.Read("Calc.bas"), "Attribute VB_Name = \"Calc\"\r\nSub Add()\r\nEnd Sub\r\n");

  const Ref<SimComponent> form = editor.AddComponent(project, host::vbext_ct_MSForm, "Ask");
  form->Export(PathToUtf8(folder / "Ask.frm"));
  const Ref<host::VBComponent> back =
      project->VBComponents()->Import(PathToUtf8(folder / "Ask.frm"));
  EXPECT_EQ(back->Name(), "Ask1");
  EXPECT_EQ(back->Type(), host::vbext_ct_MSForm);
}

TEST_F(ExportTest, AFileThatExistsRaises58AndIsKept) {
  const Ref<SimComponent> module = editor.AddComponent(project, host::vbext_ct_StdModule);
  folder.Write("Module1.bas", "keep me");
  EXPECT_EQ(RaisedNumber([&] { module->Export(PathToUtf8(folder / "Module1.bas")); }), 58);
  EXPECT_EQ(folder.Read("Module1.bas"), "keep me");
  EXPECT_EQ(RaisedNumber([&] { module->Export(PathToUtf8(folder / "no/such/Module1.bas")); }), 76);
  const Ref<SimComponent> resource = editor.AddComponent(project, host::vbext_ct_ResFile);
  EXPECT_EQ(RaisedNumber([&] { resource->Export(PathToUtf8(folder / "Res.res")); }), 5);
}

TEST_F(ComponentsTest, ARemovedComponentLeavesAndItsObjectsRaise) {
  const Ref<SimComponent> module = editor.AddComponent(project, host::vbext_ct_StdModule);
  const Ref<SimComponent> other = editor.AddComponent(project, host::vbext_ct_StdModule);
  editor.FocusCodeWindow(other);
  editor.FocusCodeWindow(module);
  const Ref<host::CodePane> pane = module->CodeModule()->CodePane();
  const Ref<host::Window> window = pane->Window();
  editor.RemoveComponent(module);

  EXPECT_EQ(project->VBComponents()->Count(), 1);
  EXPECT_EQ(RaisedNumber([&] { module->Name(); }), err::kAutomation);
  EXPECT_EQ(RaisedNumber([&] { pane->GetSelection(); }), err::kAutomation);
  EXPECT_EQ(RaisedNumber([&] { window->Caption(); }), err::kAutomation);
  EXPECT_EQ(RaisedNumber([&] { editor.SelectComponent(module); }), err::kAutomation);
  EXPECT_EQ(RaisedNumber([&] { editor.FocusWindow(RefCast<SimWindow>(window)); }),
            err::kAutomation);
  // The window activated before it takes over, with its pane and component.
  EXPECT_EQ(vbe->ActiveWindow()->Caption(), "Module2 (Code)");
  EXPECT_EQ(vbe->ActiveCodePane()->CodeModule()->Parent()->Name(), "Module2");
  EXPECT_EQ(vbe->SelectedVBComponent()->Name(), "Module2");
}

}  // namespace
}  // namespace trevlin::sim
