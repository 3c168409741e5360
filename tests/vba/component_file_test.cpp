// Tests of reading and writing component files: the model, byte-for-byte round trips, lenient
// reading, the .frx beside a form, and a clear error for every file the editor cannot load.
#include "vba/files/component_file.h"
#include "vba/files/file_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/vba/files_fixture.h"
#include "vba/documents/utf16.h"
#include "vba/files/file_error.h"
#include "vba/files/line_reader.h"

namespace trevlin::vba {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::string_literals;
using namespace std::string_view_literals;

// Fixtures in the editor's own format: Windows-1252, CR LF after every line.
constexpr std::string_view kModule =
    "Attribute VB_Name = \"Module1\"\r\n"
    "Option Explicit\r\n"
    "\r\n"
    "Public Function Answer() As Long\r\n"
    "Attribute Answer.VB_Description = \"The answer\"\r\n"
    "\tAnswer = 42 ' \x80 f\xFCr M\xFCnchen\r\n"
    "End Function\r\n";

constexpr std::string_view kClass =
    "VERSION 1.0 CLASS\r\n"
    "BEGIN\r\n"
    "  MultiUse = -1  'True\r\n"
    "END\r\n"
    "Attribute VB_Name = \"clsItems\"\r\n"
    "Attribute VB_GlobalNameSpace = False\r\n"
    "Attribute VB_Creatable = False\r\n"
    "Attribute VB_PredeclaredId = True\r\n"
    "Attribute VB_Exposed = False\r\n"
    "Private mItems As Collection\r\n"
    "Public Property Get Item(ByVal Index As Long) As Variant\r\n"
    "Attribute Item.VB_UserMemId = 0\r\n"
    "    Item = mItems(Index)\r\n"
    "End Property\r\n"
    "Public Function NewEnum() As IUnknown\r\n"
    "Attribute NewEnum.VB_UserMemId = -4\r\n"
    "Attribute NewEnum.VB_MemberFlags = \"40\"\r\n"
    "    Set NewEnum = mItems.[_NewEnum]\r\n"
    "End Function\r\n";

// Shaped like kClass, with the same header, but with attributes such as VB_Base, and it must be
// read as a document module instead of a class.
constexpr std::string_view kDocument =
    "VERSION 1.0 CLASS\r\n"
    "BEGIN\r\n"
    "  MultiUse = -1  'True\r\n"
    "END\r\n"
    "Attribute VB_Name = \"ThisWorkbook\"\r\n"
    "Attribute VB_Base = \"0{00020819-0000-0000-C000-000000000046}\"\r\n"
    "Attribute VB_GlobalNameSpace = False\r\n"
    "Attribute VB_Creatable = False\r\n"
    "Attribute VB_PredeclaredId = True\r\n"
    "Attribute VB_Exposed = True\r\n"
    "Attribute VB_TemplateDerived = False\r\n"
    "Attribute VB_Customizable = True\r\n"
    "Private Sub Workbook_Open()\r\n"
    "End Sub\r\n";

constexpr std::string_view kUserForm =
    "VERSION 5.00\r\n"
    "Begin {C62A69F0-16DC-11CE-9E98-00AA00574A4F} frmEntry\r\n"
    "   Caption         =   \"Neue Ausgabe \x84gro\xDF\x93\"\r\n"
    "   ClientHeight    =   3015\r\n"
    "   ClientLeft      =   120\r\n"
    "   ClientTop       =   465\r\n"
    "   ClientWidth     =   4560\r\n"
    "   OleObjectBlob   =   \"frmEntry.frx\":0000\r\n"
    "   StartUpPosition =   1  'CenterOwner\r\n"
    "End\r\n"
    "Attribute VB_Name = \"frmEntry\"\r\n"
    "Attribute VB_GlobalNameSpace = False\r\n"
    "Attribute VB_Creatable = False\r\n"
    "Attribute VB_PredeclaredId = True\r\n"
    "Attribute VB_Exposed = False\r\n"
    "Private Sub UserForm_Initialize()\r\n"
    "End Sub\r\n";

// A VB form whose top-level properties sit around a property group and a nested control with
// properties of the same names.
constexpr std::string_view kVBForm =
    "VERSION 5.00\r\n"
    "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"\r\n"
    "Begin VB.Form frmChild\r\n"
    "   Caption         =   \"Child 'one'\"\r\n"
    "   BeginProperty Font\r\n"
    "      Name            =   \"Tahoma\"\r\n"
    "      MDIChild        =   0   'False\r\n"
    "   EndProperty\r\n"
    "   Icon            =   \"frmChild.frx\":0000\r\n"
    "   Begin VB.CommandButton cmdOK\r\n"
    "      Caption         =   \"OK\"\r\n"
    "      MDIChild        =   0   'False\r\n"
    "      Picture         =   \"frmChild.frx\":0442\r\n"
    "   End\r\n"
    "   MDIChild        =   -1  'True\r\n"
    "End\r\n"
    "Attribute VB_Name = \"frmChild\"\r\n"
    "Attribute VB_GlobalNameSpace = False\r\n"
    "Attribute VB_Creatable = False\r\n"
    "Attribute VB_PredeclaredId = True\r\n"
    "Attribute VB_Exposed = False\r\n";

// This form refers to no .frx, so it must load without one and be exported without one.
constexpr std::string_view kMDIForm =
    "VERSION 5.00\r\n"
    "Begin VB.MDIForm frmMain\r\n"
    "   Caption         =   \"Main\"\r\n"
    "End\r\n"
    "Attribute VB_Name = \"frmMain\"\r\n"
    "Attribute VB_PredeclaredId = True\r\n";

// The Begin line has a class id as kUserForm has, but a different one, and the file's extension is
// .dsr.
constexpr std::string_view kDesigner =
    "VERSION 5.00\r\n"
    "Begin {C0E45035-5775-11D0-B388-00A0C9055D8E} deOrders\r\n"
    "   ClientHeight    =   2000\r\n"
    "End\r\n"
    "Attribute VB_Name = \"deOrders\"\r\n"
    "Attribute VB_PredeclaredId = True\r\n"
    "Option Explicit\r\n";

// There is no VB_Base here as in kDocument, yet this too must be read as a document module.
constexpr std::string_view kAccessForm =
    "VERSION 1.0 CLASS\r\n"
    "BEGIN\r\n"
    "  MultiUse = -1  'True\r\n"
    "END\r\n"
    "Attribute VB_Name = \"Form_Orders\"\r\n"
    "Attribute VB_PredeclaredId = True\r\n"
    "Option Compare Database\r\n";

// No code at all follows the name, so an export must not add a blank line.
constexpr std::string_view kEmptyModule = "Attribute VB_Name = \"modScratch\"\r\n";

// Every byte value, and bare CR, LF and CR LF: a .frx read as text would show at once.
std::string FrxBytes() {
  std::string bytes = "\r\n\n\r";
  // The counter is an int because a char could not hold 256 and the loop would not end. With the
  // four line-break bytes in front, the result has 260 bytes.
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

TEST(ComponentFileTest, ReadsAModule) {
  TempFolder folder;
  const ComponentFile module = ParseComponentFile(folder.Write("Module1.bas", kModule));
  EXPECT_EQ(module.type, host::vbext_ct_StdModule);
  EXPECT_EQ(module.name, "Module1");
  EXPECT_TRUE(module.header.empty());
  // The name is kept in its own field and not among the attributes, so this list is empty although
  // the file has an Attribute line at the top.
  EXPECT_TRUE(module.attributes.empty());
  EXPECT_THAT(module.code, ElementsAre("Option Explicit", "", "Public Function Answer() As Long",
                                       "\tAnswer = 42 ' € für München", "End Function"));
  // The number is the index of the code line that the attribute stands before. Three code lines
  // come first, "Option Explicit", the blank one and the function's heading, so it is 3. The line
  // itself is missing from the code, as it is in the editor.
  EXPECT_THAT(
      module.procedure_attributes,
      ElementsAre(ProcedureAttribute{3, "Attribute Answer.VB_Description = \"The answer\""}));
  EXPECT_FALSE(module.frx);
  EXPECT_FALSE(module.PredeclaredId());
  // The lookup ignores case, finds the name although it is not in the attribute list, and returns
  // the value without its quotes.
  EXPECT_EQ(module.Attribute("vb_name"), "Module1");
}

TEST(ComponentFileTest, ReadsAClassWithItsHeaderAndHiddenMemberAttributes) {
  TempFolder folder;
  const ComponentFile cls = ParseComponentFile(folder.Write("clsItems.cls", kClass));
  EXPECT_EQ(cls.type, host::vbext_ct_ClassModule);
  EXPECT_EQ(cls.name, "clsItems");
  EXPECT_THAT(cls.header,
              ElementsAre("VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END"));
  EXPECT_THAT(cls.attributes,
              ElementsAre("Attribute VB_GlobalNameSpace = False", "Attribute VB_Creatable = False",
                          "Attribute VB_PredeclaredId = True", "Attribute VB_Exposed = False"));
  EXPECT_TRUE(cls.PredeclaredId());
  EXPECT_EQ(cls.Attribute("VB_Exposed"), "False");
  // An attribute the file lacks gives nullopt, not an empty string.
  EXPECT_EQ(cls.Attribute("VB_Base"), std::nullopt);
  // The trailing comment 'True is not part of the value.
  EXPECT_EQ(cls.DesignerProperty("MultiUse"), "-1");
  ASSERT_EQ(cls.code.size(), 7u);
  EXPECT_EQ(cls.code[2], "    Item = mItems(Index)");
  // Two attributes in a row share the index 5, since no code line lies between them, and they keep
  // the order of the file. Export relies on both to put them back.
  EXPECT_THAT(cls.procedure_attributes,
              ElementsAre(ProcedureAttribute{2, "Attribute Item.VB_UserMemId = 0"},
                          ProcedureAttribute{5, "Attribute NewEnum.VB_UserMemId = -4"},
                          ProcedureAttribute{5, "Attribute NewEnum.VB_MemberFlags = \"40\""}));
}

TEST(ComponentFileTest, TellsEachKindOfComponent) {
  struct Case {
    std::string file_name;
    std::string_view bytes;
    int32_t type;
    std::string name;
    bool mdi_child;
  };
  // The kind comes from the contents as well as the extension: three of these are .cls files and
  // only one is a class. The upper-case .DSR shows that the extension's case does not matter.
  const std::vector<Case> cases = {
      {"Module1.bas", kModule, host::vbext_ct_StdModule, "Module1", false},
      {"clsItems.cls", kClass, host::vbext_ct_ClassModule, "clsItems", false},
      {"ThisWorkbook.cls", kDocument, host::vbext_ct_Document, "ThisWorkbook", false},
      {"Form_Orders.cls", kAccessForm, host::vbext_ct_Document, "Form_Orders", false},
      {"frmChild.frm", kVBForm, host::vbext_ct_VBForm, "frmChild", true},
      {"frmMain.frm", kMDIForm, host::vbext_ct_VBMDIForm, "frmMain", false},
      {"deOrders.DSR", kDesigner, host::vbext_ct_ActiveXDesigner, "deOrders", false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    // Only kVBForm refers to this file, but it is written for each case. It must exist before the
    // form is parsed, or the form does not load.
    folder.Write("frmChild.frx", FrxBytes());
    const ComponentFile component = ParseComponentFile(folder.Write(c.file_name, c.bytes));
    EXPECT_EQ(component.type, c.type) << c.file_name;
    EXPECT_EQ(component.name, c.name) << c.file_name;
    EXPECT_EQ(component.MDIChild(), c.mdi_child) << c.file_name;
  }
}

TEST(ComponentFileTest, ReadsADocumentModulesBase) {
  TempFolder folder;
  const ComponentFile document = ParseComponentFile(folder.Write("ThisWorkbook.cls", kDocument));
  EXPECT_EQ(document.Attribute("VB_Base"), "0{00020819-0000-0000-C000-000000000046}");
  EXPECT_TRUE(document.PredeclaredId());
  EXPECT_THAT(document.code, ElementsAre("Private Sub Workbook_Open()", "End Sub"));
}

TEST(ComponentFileTest, ReadsAFormsDesignerBlockAndFrx) {
  TempFolder folder;
  // Written before the form, because reading a form looks for its .frx at once.
  folder.Write("frmEntry.frx", FrxBytes());
  const ComponentFile form = ParseComponentFile(folder.Write("frmEntry.frm", kUserForm));
  EXPECT_EQ(form.type, host::vbext_ct_MSForm);
  EXPECT_EQ(form.header.size(), 10u);
  EXPECT_EQ(form.header[2], "   Caption         =   \"Neue Ausgabe „groß“\"");
  // The .frx is kept as raw bytes. Decoding it or treating its line breaks as text would change
  // the fixture's bytes.
  EXPECT_EQ(form.frx, FrxBytes());
  // Unlike Attribute, DesignerProperty leaves the quotes on a text value. The property's name is
  // found in any case.
  EXPECT_EQ(form.DesignerProperty("caption"), "\"Neue Ausgabe „groß“\"");
  EXPECT_EQ(form.DesignerProperty("StartUpPosition"), "1");
  EXPECT_EQ(form.DesignerProperty("BorderStyle"), std::nullopt);
  EXPECT_FALSE(form.MDIChild());
  EXPECT_THAT(form.code, ElementsAre("Private Sub UserForm_Initialize()", "End Sub"));
}

TEST(ComponentFileTest, ReadsOnlyTheFormsOwnProperties) {
  TempFolder folder;
  // One byte is enough, although the form refers to offset 0442: the reader does not check that
  // the offsets lie inside the file.
  folder.Write("frmChild.frx", "x");
  const ComponentFile form = ParseComponentFile(folder.Write("frmChild.frm", kVBForm));
  // The apostrophes stand inside quotes, so they must not be taken for the start of a comment.
  EXPECT_EQ(form.DesignerProperty("Caption"), "\"Child 'one'\"");
  // The font group and the button each set MDIChild to 0 before the form sets -1. A search for the
  // first match would give 0, and one that stopped at the first nested block would find nothing.
  EXPECT_EQ(form.DesignerProperty("MDIChild"), "-1");
  EXPECT_EQ(form.DesignerProperty("Name"), std::nullopt);     // the font's
  EXPECT_EQ(form.DesignerProperty("Picture"), std::nullopt);  // the button's
  EXPECT_TRUE(form.MDIChild());
  EXPECT_TRUE(form.code.empty());
}

// Files in the editor's own format, with the .frx each one needs.
struct EditorFile {
  std::string file_name;
  std::string_view bytes;
  std::string frx_name;  // empty: no .frx
};

// The views refer to constants that live as long as the program, so returning them by value leaves
// nothing dangling.
std::vector<EditorFile> EditorFiles() {
  return {
      {"Module1.bas", kModule, ""},
      {"clsItems.cls", kClass, ""},
      {"ThisWorkbook.cls", kDocument, ""},
      {"Form_Orders.cls", kAccessForm, ""},
      {"frmEntry.frm", kUserForm, "frmEntry.frx"},
      {"frmChild.frm", kVBForm, "frmChild.frx"},
      {"frmMain.frm", kMDIForm, ""},
      {"deOrders.dsr", kDesigner, ""},
      {"modScratch.bas", kEmptyModule, ""},
  };
}

TEST(ComponentFileTest, ExportsTheEditorsOwnFilesByteForByte) {
  for (const EditorFile& f : EditorFiles()) {
    // Input and output are separate folders, so a .frx found in the output can only have been put
    // there by the export.
    TempFolder in;
    TempFolder out;
    if (!f.frx_name.empty()) in.Write(f.frx_name, FrxBytes());
    const ComponentFile component = ParseComponentFile(in.Write(f.file_name, f.bytes));
    WriteComponentFile(component, out / f.file_name);
    EXPECT_EQ(out.Read(f.file_name), f.bytes) << f.file_name;
    if (!f.frx_name.empty()) {
      EXPECT_EQ(out.Read(f.frx_name), FrxBytes()) << f.file_name;
    }
    // Reading the export again must give an equal component, .frx included, so nothing is lost
    // that the comparison of the bytes alone would leave unnoticed in the model.
    EXPECT_EQ(ParseComponentFile(out / f.file_name), component) << f.file_name;
    // A form without a .frx must not gain an empty one.
    EXPECT_FALSE(std::filesystem::exists(out / "frmMain.frx"));
  }
}

TEST(ComponentFileTest, ExportingAFormUnderAnotherNameRenamesItsFrx) {
  TempFolder in;
  TempFolder out;
  in.Write("frmChild.frx", FrxBytes());
  const ComponentFile form = ParseComponentFile(in.Write("frmChild.frm", kVBForm));
  WriteComponentFile(form, out / "Copy of child.frm");

  std::string expected(kVBForm);
  // Both references change, the icon's and the picture's. The 14 characters are the 12 of the name
  // and its two quotes. The new text does not contain the searched one, so the loop ends.
  for (size_t at; (at = expected.find("\"frmChild.frx\"")) != std::string::npos;) {
    expected.replace(at, 14, "\"Copy of child.frx\"");
  }
  EXPECT_EQ(out.Read("Copy of child.frm"), expected);
  EXPECT_EQ(out.Read("Copy of child.frx"), FrxBytes());
  // The .frx must be written under the new name only, since the exported form no longer mentions
  // the old one.
  EXPECT_FALSE(std::filesystem::exists(out / "frmChild.frx"));
  const ComponentFile again = ParseComponentFile(out / "Copy of child.frm");
  EXPECT_EQ(again.frx, form.frx);
  EXPECT_EQ(again.name, "frmChild");  // the name is VB_Name's, not the file's
}

TEST(ComponentFileTest, ExportWritesTheModelsNameAndPutsHiddenAttributesBack) {
  TempFolder folder;
  ComponentFile component = ParseComponentFile(folder.Write("clsItems.cls", kClass));
  component.name = "clsList";
  // This keeps the first three of the seven code lines and removes the other four, but leaves the
  // hidden attributes alone. The one at index 2 still has its code line. The two at index 5 now
  // lie past the end, and export writes them after the last line instead of dropping them.
  component.code.Splice(3, component.code.size() - 3, {});
  WriteComponentFile(component, folder / "out.cls");
  EXPECT_EQ(folder.Read("out.cls"),
            "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
            "Attribute VB_Name = \"clsList\"\r\n"
            "Attribute VB_GlobalNameSpace = False\r\n"
            "Attribute VB_Creatable = False\r\n"
            "Attribute VB_PredeclaredId = True\r\n"
            "Attribute VB_Exposed = False\r\n"
            "Private mItems As Collection\r\n"
            "Public Property Get Item(ByVal Index As Long) As Variant\r\n"
            "Attribute Item.VB_UserMemId = 0\r\n"
            "    Item = mItems(Index)\r\n"
            "Attribute NewEnum.VB_UserMemId = -4\r\n"
            "Attribute NewEnum.VB_MemberFlags = \"40\"\r\n");
}

// Never a silent "?": the export fails, names the character and its line, and writes nothing.
TEST(ComponentFileTest, WritesTheCodePageAndFailsOnACharacterItCannotHold) {
  TempFolder folder;
  ComponentFile component;
  component.name = "Module1";
  component.code = {"Option Explicit", "' Жук €"};
  const Error error = RaisedBy([&] { WriteComponentFile(component, folder / "Module1.bas"); });
  EXPECT_EQ(error.number, err::kInvalidCall);
  EXPECT_EQ(error.description,
            "Module1.bas line 3: the character \"Ж\" (U+0416) cannot be written in code page 1252");
  // The text has to be converted completely before the file is created, or a half-written module
  // would remain.
  EXPECT_FALSE(std::filesystem::exists(folder / "Module1.bas"));
  // The same component succeeds in a Cyrillic code page, where each of the three letters and the
  // euro sign has a byte of its own.
  WriteComponentFile(component, folder / "Module1.bas", CodePage(1251));
  EXPECT_EQ(folder.Read("Module1.bas"),
            "Attribute VB_Name = \"Module1\"\r\nOption Explicit\r\n' \xC6\xF3\xEA \x88\r\n");
}

// The same module in the shapes that files from repositories come in; each reads as kModule.
TEST(ComponentFileTest, ReadsOtherLineEndingsAndUtf8AsTheSameLines) {
  const std::string utf8_body =
      "Attribute VB_Name = \"Module1\"\nOption Explicit\n\nPublic Function Answer() As Long\n"
      "Attribute Answer.VB_Description = \"The answer\"\n\tAnswer = 42 ' € für München\n"
      "End Function\n";
  auto replace_all = [](std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text. When "\n" becomes "\r\r\n", starting again at
    // the same place would find the new "\n" and never finish.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
      text.replace(at, from.size(), to);
    }
    return text;
  };
  // Only the line breaks change here. The text keeps its Windows-1252 bytes, so the shapes made
  // from it test the breaks alone, and the UTF-8 ones start from their own body.
  std::string lf(kModule);
  lf = replace_all(lf, "\r\n", "\n");
  // CR CR LF has to count as one break, or every second line would be blank. The mixed shape
  // changes a single break, so a reader that settles on the first kind it meets would go wrong.
  const std::vector<std::pair<std::string, std::string>> shapes = {
      {"LF", lf},
      {"CR CR LF", replace_all(lf, "\n", "\r\r\n")},
      {"CR", replace_all(lf, "\n", "\r")},
      {"no break at the end", lf.substr(0, lf.size() - 1)},
      {"mixed", replace_all(std::string(kModule), "Explicit\r\n", "Explicit\n")},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8_body},
      {"UTF-8 with a byte-order mark and CR LF",
       "\xEF\xBB\xBF" + replace_all(utf8_body, "\n", "\r\n")},
  };
  TempFolder folder;
  const ComponentFile expected = ParseComponentFile(folder.Write("Module1.bas", kModule));
  for (const auto& [shape, bytes] : shapes) {
    TempFolder out;
    // Each shape overwrites the same file, so the file's name cannot make a difference to the
    // comparison.
    const ComponentFile read = ParseComponentFile(folder.Write("Module1.bas", bytes));
    EXPECT_EQ(read, expected) << shape;
    WriteComponentFile(read, out / "Module1.bas");
    // Whatever came in, the export has CR LF, code page 1252, no byte-order mark and a break after
    // the last line.
    EXPECT_EQ(out.Read("Module1.bas"), kModule) << shape;
  }
}

TEST(ComponentFileTest, ReadsAByteOrderMarkBeforeWindows1252AsWindows1252) {
  TempFolder folder;
  const ComponentFile read =
      ParseComponentFile(folder.Write("Module1.bas", "\xEF\xBB\xBF" + std::string(kModule)));
  // The bytes 80 and FC as they stand here are not valid UTF-8, so the text disproves the mark and
  // the code page is used. Trusting the mark would damage the euro sign and the umlauts.
  EXPECT_EQ(read.code[3], "\tAnswer = 42 ' € für München");
}

// UTF-16 as Access's SaveAsText and some editors write it, either byte order, read by its mark.
std::string Utf16(std::string_view utf8, bool little) {
  std::string units = Utf8ToUtf16Le(utf8);
  if (!little) {
    // The conversion gives the low byte of each unit first, so swapping the two bytes of every
    // pair turns it into big-endian.
    for (size_t i = 0; i + 1 < units.size(); i += 2) std::swap(units[i], units[i + 1]);
  }
  // The mark is added after the swap and therefore has to be given in the matching order already.
  return (little ? "\xFF\xFE" : "\xFE\xFF") + units;
}

TEST(ComponentFileTest, ReadsUtf16WithAByteOrderMark) {
  TempFolder folder;
  const ComponentFile expected = ParseComponentFile(folder.Write("Module1.bas", kModule));
  const std::string utf8 =
      "Attribute VB_Name = \"Module1\"\r\nOption Explicit\r\n\r\n"
      "Public Function Answer() As Long\r\nAttribute Answer.VB_Description = \"The answer\"\r\n"
      "\tAnswer = 42 ' \u20AC f\u00FCr M\u00FCnchen\r\nEnd Function\r\n";
  for (const bool little : {true, false}) {
    const ComponentFile read = ParseComponentFile(folder.Write("Module1.bas", Utf16(utf8, little)));
    EXPECT_EQ(read.name, expected.name);
    // Only name and code are compared, against the Windows-1252 reading, so both byte orders must
    // decode the euro sign and the umlauts to the same text.
    EXPECT_EQ(read.code, expected.code) << (little ? "UTF-16LE" : "UTF-16BE");
  }
}

// Access's SaveAsText of a form or a report: its own properties, then the code behind it, which
// is the form's document module, named as Access names it.
TEST(ComponentFileTest, ReadsAnAccessFormOrReportSavedAsText) {
  constexpr std::string_view kSaved =
      "Version =20\r\nVersionRequired =20\r\nBegin %s\r\n    Width =6000\r\n"
      "    Begin\r\n        Begin Label\r\n        End\r\n    End\r\nEnd\r\n"
      "CodeBehindForm\r\nAttribute VB_GlobalNameSpace = False\r\n"
      "Attribute VB_PredeclaredId = True\r\nOption Compare Database\r\n\r\n"
      "Private Sub Form_Load()\r\nEnd Sub\r\n";
  struct Case {
    const char* designer;
    const char* file;
    const char* name;
    std::string_view source;
  };
  // The name comes from the file, as the text has no VB_Name. "Orders.frm" gains the prefix Form_,
  // "Form_Orders.frm" has it already and must not get it twice, and a report gets Report_ although
  // its file is a .frm too.
  const Case cases[] = {
      {"Form", "Orders.frm", "Form_Orders", "an Access form saved as text (SaveAsText)"},
      {"Form", "Form_Orders.frm", "Form_Orders", "an Access form saved as text (SaveAsText)"},
      {"Report", "Sales.frm", "Report_Sales", "an Access report saved as text (SaveAsText)"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string text(kSaved);
    text.replace(text.find("%s"), 2, c.designer);
    const ComponentReading read =
        ReadComponentFile(folder.Write(c.file, Utf16(text, true)), CodePage());
    EXPECT_EQ(read.file.name, c.name);
    EXPECT_EQ(read.file.type, host::vbext_ct_Document);
    EXPECT_THAT(read.file.code,
                ElementsAre("Option Compare Database", "", "Private Sub Form_Load()", "End Sub"));
    EXPECT_THAT(read.file.attributes, ElementsAre("Attribute VB_GlobalNameSpace = False",
                                                  "Attribute VB_PredeclaredId = True"));
    // The line counts from the start of the file, properties included, so a message about the code
    // can point into the file the user has.
    EXPECT_EQ(read.first_code_line, 13u);
    EXPECT_EQ(read.access_source, c.source);
  }
  // Option Compare Database says Access too; a form of the editor's does not.
  EXPECT_EQ(ReadComponentFile(folder.Write("modA.bas", "Option Compare Database\r\n"), CodePage())
                .access_source,
            "Option Compare Database, which only Access knows");
  // An empty source means that nothing in the file points to Access.
  EXPECT_EQ(ReadComponentFile(folder.Write("Module1.bas", kModule), CodePage()).access_source, "");
}

TEST(ComponentFileTest, ExportImportExportIsStableForLenientFiles) {
  // The first file has a byte-order mark, no blanks around an equals sign and umlauts. The second
  // has its name after another attribute, mixed breaks and none at the end. Neither is in the form
  // that an export writes.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"Module1.bas",
       "\xEF\xBB\xBF"
       "Attribute VB_Name=\"Module1\"\nAttribute VB_Description = \"Füße\"\n' Füße\n"},
      {"Class1.cls",
       "Attribute VB_Exposed = True\nAttribute VB_Name = \"Class1\"\r\nSub A()\r\nEnd Sub"},
  };
  for (const auto& [name, bytes] : files) {
    TempFolder folder;
    WriteComponentFile(ParseComponentFile(folder.Write(name, bytes)), folder / ("1-" + name));
    WriteComponentFile(ParseComponentFile(folder / ("1-" + name)), folder / ("2-" + name));
    // The first export is compared with the second and not with the input, because the first one
    // is expected to tidy the file. From then on nothing may change.
    EXPECT_EQ(folder.Read("2-" + name), folder.Read("1-" + name)) << name;
    // The name moves to the top even in the class that listed VB_Exposed before it.
    EXPECT_THAT(folder.Read("1-" + name), ::testing::StartsWith("Attribute VB_Name = \"")) << name;
  }
}

// Blank and comment lines before a header or the attributes are kept with the header, so an
// export writes them back in their place; before code, they are code.
TEST(ComponentFileTest, LinesBeforeTheHeaderAreKeptInTheirPlace) {
  struct Case {
    std::string file_name;
    std::string bytes;
    std::string name;
    size_t first_code_line;
    std::vector<std::string> code;
  };
  const std::string stamp = "' ExportedAt: 2025-03-01 10:15\r\n\r\n";
  const Case cases[] = {
      {"Stamped.bas",
       stamp + "Attribute VB_Name = \"Stamped\"\r\nOption Explicit\r\n",
       "Stamped",
       4,
       {"Option Explicit"}},
      {"Stamped.cls",
       stamp + std::string(kClass),
       "clsItems",
       12,
       {"Private mItems As Collection", "Public Property Get Item(ByVal Index As Long) As Variant",
        "    Item = mItems(Index)", "End Property", "Public Function NewEnum() As IUnknown",
        "    Set NewEnum = mItems.[_NewEnum]", "End Function"}},
      {"Loose.bas",
       stamp + "Sub A()\r\nEnd Sub\r\n",
       "Loose",
       1,
       {"' ExportedAt: 2025-03-01 10:15", "", "Sub A()", "End Sub"}},
      {"Comments.bas", stamp, "Comments", 1, {"' ExportedAt: 2025-03-01 10:15", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_name);
    TempFolder folder;
    const ComponentReading reading =
        ReadComponentFile(folder.Write(c.file_name, c.bytes), CodePage());
    EXPECT_EQ(reading.file.name, c.name);
    EXPECT_EQ(reading.first_code_line, c.first_code_line);
    EXPECT_EQ(reading.file.code.ToVector(), c.code);
    // A name_line of 0 means that the file had no VB_Name line. Its export has one line more, so
    // the bytes cannot be equal and the comparison is left out.
    if (reading.name_line == 0) continue;  // export writes the name the file lacked
    WriteComponentFile(reading.file, folder / ("out-" + c.file_name));
    EXPECT_EQ(folder.Read("out-" + c.file_name), c.bytes);
  }
}

TEST(ComponentFileTest, FindsTheFrxByTheFormsNameWhenTheNamedOneIsMissing) {
  TempFolder folder;
  folder.Write("Renamed.frx", "blob");
  // The form still refers to "frmEntry.frx", which is not there. A form file renamed together with
  // its .frx loads all the same, through the .frx that shares its new name.
  const ComponentFile form = ParseComponentFile(folder.Write("Renamed.frm", kUserForm));
  EXPECT_EQ(form.frx, "blob");
}

TEST(ComponentFileTest, ReadsAVBFormsFrxOnlyWhenThere) {
  TempFolder folder;
  // No .frx and an empty one are different results: nullopt here, and an empty string once the
  // file exists. The form itself mentions neither, so its absence is no error.
  EXPECT_EQ(ParseComponentFile(folder.Write("frmMain.frm", kMDIForm)).frx, std::nullopt);
  folder.Write("frmMain.frx", "");
  EXPECT_EQ(ParseComponentFile(folder / "frmMain.frm").frx, "");
}

struct BadFile {
  std::string file_name;
  std::string bytes;
  std::string description;
};

TEST(ComponentFileTest, RaisesInvalidFileFormatNamingTheFileAndLine) {
  // One character more than a line may have.
  const std::string long_line = std::string(1024, 'x');
  const std::vector<BadFile> cases = {
      {"Class1.cls", "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\n",
       "Class1.cls line 2: BEGIN has no End"},
      {"Class1.cls", "VERSION 1.0 CLASS\r\nAttribute VB_Name = \"Class1\"\r\n",
       "Class1.cls line 2: Attribute before the header's Begin ... End block"},
      {"frmEntry.frm", std::string(kUserForm.substr(0, kUserForm.find("End\r\n"))),
       "frmEntry.frm line 2: Begin {C62A69F0-16DC-11CE-9E98-00AA00574A4F} frmEntry has no End"},
      {"frmChild.frm", std::string(kVBForm.substr(0, kVBForm.find("   MDIChild        =   -1"))),
       "frmChild.frm line 3: Begin VB.Form frmChild has no End"},
      {"frmEntry.frm", "VERSION 5.00\r\nAttribute VB_Name = \"frmEntry\"\r\n",
       "frmEntry.frm line 2: Attribute before the header's Begin ... End block"},
      {"frmEntry.frm", "", "frmEntry.frm: no Begin ... End block in the header"},
      {"ctlBox.frm",
       "VERSION 5.00\r\nBegin VB.UserControl ctlBox\r\nEnd\r\nAttribute VB_Name = \"ctlBox\"\r\n",
       "ctlBox.frm line 2: unknown designer VB.UserControl (a form is a UserForm "
       "{C62A69F0-16DC-11CE-9E98-00AA00574A4F}, VB.Form or VB.MDIForm)"},
      {"Module1.bas", "Attribute VB_Name = \"Module1\"\r\nSub A()\r\n  x = 1\0\r\n"s,
       "Module1.bas line 3: control character 0x00 (not a text file)"},
      {"Module1.bas", "Attribute VB_Name = \"Module1\"\r\n\x1A",
       "Module1.bas line 2: control character 0x1A (not a text file)"},
      {"Module1.bas", "Attribute VB_Name = \"Module1\"\r\n\x0C\r\n",
       "Module1.bas line 2: control character 0x0C (not a text file)"},
      {"Module1.bas", "Attribute VB_Name = \"Module1\"\x7F\r\n",
       "Module1.bas line 1: control character 0x7F (not a text file)"},
      {"Module1.bas", "Attribute VB_Name = \"Module1\"\r\n" + long_line + "\r\n",
       "Module1.bas line 2: line longer than 1023 characters"},
      {"Module1.bas", "Attribute VB_Name = \"Module1\"\n\r\n\r" + long_line,
       "Module1.bas line 4: line longer than 1023 characters"},
      {"Module1.bas", "Attribute VB_Name\r\n",
       "Module1.bas line 1: malformed Attribute line (expected Attribute Name = Value)"},
      {"Module1.bas", "Attribute VB_Name = Module1\r\n",
       "Module1.bas line 1: Attribute VB_Name needs the module's name in quotes"},
      {"Module1.bas", "Attribute VB_Name = \"\"\r\n",
       "Module1.bas line 1: Attribute VB_Name needs the module's name in quotes"},
      {"Module1.bas", "Attribute VB_Name = \"A\"\r\nAttribute VB_Name = \"B\"\r\n",
       "Module1.bas line 2: a second Attribute VB_Name"},
      {"notes.txt", "Attribute VB_Name = \"notes\"\r\n",
       "notes.txt: not a component file (.bas, .cls, .frm or .dsr)"},
  };
  for (const BadFile& c : cases) {
    // A new folder for each case keeps one case's files from being found by another.
    TempFolder folder;
    const Error error = RaisedBy([&] { ParseComponentFile(folder.Write(c.file_name, c.bytes)); });
    EXPECT_EQ(error.number, kInvalidFileFormat) << c.description;
    // The description begins with the bare file name, without the temporary folder, so it can be
    // compared exactly.
    EXPECT_EQ(error.description, c.description);
  }
}

TEST(ComponentFileTest, CountsTheLineLimitInCharacters) {
  TempFolder folder;
  // The two characters of the comment's start are part of the limit, so the line has exactly the
  // greatest length allowed.
  const std::string at_limit = "' " + std::string(kMaxLineLength - 2, 'x');
  EXPECT_EQ(ParseComponentFile(folder.Write("A.bas", "Attribute VB_Name = \"A\"\r\n" + at_limit))
                .code[0]
                .size(),
            kMaxLineLength);
  std::string umlauts = "' ";
  // Each umlaut takes two bytes in UTF-8. The line has the greatest number of characters but
  // nearly twice as many bytes, so a limit counted in bytes would refuse it.
  for (size_t i = 2; i < kMaxLineLength; ++i) umlauts += "ü";
  const std::string utf8 =
      "\xEF\xBB\xBF"
      "Attribute VB_Name = \"A\"\r\n" +
      umlauts;
  EXPECT_EQ(ParseComponentFile(folder.Write("A.bas", utf8)).code[0], umlauts);
  // One more character passes the limit and the same file is refused.
  EXPECT_EQ(RaisedBy([&] { ParseComponentFile(folder.Write("A.bas", utf8 + "ü")); }).number,
            kInvalidFileFormat);
}

TEST(ComponentFileTest, FailsFastOnAHugeLine) {
  TempFolder folder;
  // The line has 1,048,576 characters, about a thousand times the limit.
  const auto file = folder.Write(
      "Module1.bas", "Attribute VB_Name = \"Module1\"\r\n" + std::string(1 << 20, 'x') + "\r\n");
  // The steady clock does not jump when the system's time is set, so the measured time cannot be
  // distorted by that.
  const auto start = std::chrono::steady_clock::now();
  const Error error = RaisedBy([&] { ParseComponentFile(file); });
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(error.description, "Module1.bas line 2: line longer than 1023 characters");
  // The bound is generous for a slow machine. It is there to catch work that grows with the square
  // of the line's length.
  EXPECT_LT(elapsed, std::chrono::seconds(2));
}

TEST(ComponentFileTest, RaisesTheEditorsFileErrors) {
  TempFolder folder;
  // The folder has a component's extension, so the reader gets past the check of the extension and
  // has to notice that this is no file.
  std::filesystem::create_directory(folder / "Folder.bas");
  const std::string root = PathToUtf8(folder.path());
  const Error missing = RaisedBy([&] { ParseComponentFile(folder / "Missing.bas"); });
  EXPECT_EQ(missing.number, err::kFileNotFound);
  // Here the description has the whole path, unlike the format errors, which give only the file's
  // name.
  EXPECT_EQ(missing.description, PathToUtf8(folder / "Missing.bas") + ": file not found");
  const Error directory = RaisedBy([&] { ParseComponentFile(folder / "Folder.bas"); });
  EXPECT_EQ(directory.number, err::kPathFileAccess);
  EXPECT_EQ(directory.description, PathToUtf8(folder / "Folder.bas") + ": is a folder, not a file");
}

TEST(ComponentFileTest, RaisesPathFileAccessForAFileItCannotOpen) {
  TempFolder folder;
  const auto file = folder.Write("Module1.bas", kModule);
  std::filesystem::permissions(file, std::filesystem::perms::none);
  // A user such as root can read the file in spite of its permissions, and then no error can be
  // expected.
  if (std::ifstream(file).is_open()) GTEST_SKIP() << "this user reads files without permission";
  const Error error = RaisedBy([&] { ParseComponentFile(file); });
  // The permissions return before anything is checked, so the file is accessible again whatever
  // the expectations find.
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  EXPECT_EQ(error.number, err::kPathFileAccess);
  EXPECT_THAT(error.description, HasSubstr("Module1.bas: cannot be opened for reading"));
}

// What could block or exhaust the reader is refused before reading: a pipe and a device are never
// opened, and a file above the size limit is read no further than the limit.
TEST(ComponentFileTest, ReadsNoPipeNoDeviceAndNoFileAboveTheLimit) {
  TempFolder folder;
  struct Case {
    std::string name;
    // The file is made only when its case runs, and the function returns the path to parse.
    std::function<std::filesystem::path()> make;
    std::string said;
  };
  // The limit is set to 1024 bytes below, which is 0 in whole megabytes, hence the odd figure in
  // the message. The 4096 quotes alone exceed it.
  std::vector<Case> cases{
      {"above the limit",
       [&] { return folder.Write("Big.bas", std::string(kModule) + std::string(4096, '\'')); },
       ": is larger than 0 MB, the most a file is read (TREVLIN_MAX_FILE_MB sets it)"}};
#if !defined(_WIN32)
  // Opening a pipe for reading waits until someone writes to it, so a reader that opened first and
  // checked afterwards would hang here.
  cases.push_back({"a pipe",
                   [&] {
                     const auto pipe = folder / "Pipe.bas";
                     EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
                     return pipe;
                   },
                   ": is not a regular file (a pipe, a device or a socket), so it is not read"});
  // The link itself looks harmless, so the check has to follow it to the device. Reading that
  // would never reach an end.
  cases.push_back({"a device behind a link",
                   [&] {
                     const auto link = folder / "Zero.bas";
                     std::filesystem::create_symlink("/dev/zero", link);
                     return link;
                   },
                   ": is not a regular file (a pipe, a device or a socket), so it is not read"});
#endif
  // The limit is not tied to a reader but set for the whole process, so every later test would see
  // it.
  SetFileSizeLimit(1024);
  for (const Case& c : cases) {
    const std::filesystem::path file = c.make();
    const Error error = RaisedBy([&] { ParseComponentFile(file); });
    EXPECT_EQ(error.number, err::kPathFileAccess) << c.name;
    EXPECT_EQ(error.description, PathToUtf8(file) + c.said) << c.name;
  }
  // The default is set again for the tests that follow. The loop uses EXPECT and not ASSERT, so a
  // failed check does not return before this.
  SetFileSizeLimit(kDefaultFileSizeLimit);
}

TEST(ComponentFileTest, AFormWhoseFrxIsMissingDoesNotLoad) {
  TempFolder folder;
  const Error error =
      RaisedBy([&] { ParseComponentFile(folder.Write("frmEntry.frm", kUserForm)); });
  // The number is that of a missing file and not of a bad format, although the message gives the
  // form's line that refers to it. The form is not loaded without its binary part.
  EXPECT_EQ(error.number, err::kFileNotFound);
  EXPECT_EQ(error.description, "frmEntry.frm line 8: frmEntry.frx not found beside the form");
}

TEST(ComponentFileTest, RaisesWhenItCannotWrite) {
  TempFolder folder;
  ComponentFile component;
  component.name = "Module1";
  // Export does not create missing folders on the way to the file.
  EXPECT_EQ(RaisedBy([&] { WriteComponentFile(component, folder / "no/such/Module1.bas"); }).number,
            err::kPathNotFound);
  // A folder under the file's own name blocks the writing, and the error differs from that of a
  // missing folder.
  std::filesystem::create_directory(folder / "Module1.bas");
  EXPECT_EQ(RaisedBy([&] { WriteComponentFile(component, folder / "Module1.bas"); }).number,
            err::kPathFileAccess);
}

// Any bytes at all: the reader returns a component or raises the runtime error, and whatever
// it returns exports and reads back to the same bytes.
TEST(ComponentFileTest, NeverFailsOtherwiseOnAnyBytes) {
  // The seed is fixed and the generator's sequence is laid down by the standard, so a failing
  // round comes up again in the next run.
  std::mt19937 random(20261222);
  const std::vector<std::string_view> seeds = {kModule, kClass, kUserForm, kVBForm, kDesigner};
  // The names go with the seeds by position. Files are written under the extension their seed
  // needs, though the edits may break the content.
  const std::vector<std::string> names = {"A.bas", "A.cls", "A.frm", "frmChild.frm", "A.dsr"};
  // The NUL piece needs the sv suffix. As a plain literal its length would be taken up to the NUL,
  // and an empty piece would be inserted.
  const std::vector<std::string_view> pieces = {
      "\r",  "\n",         "\r\n",         "\"",   "'",    "=",          "Begin ",
      "End", "Attribute ", "\xEF\xBB\xBF", "\0"sv, "\x80", ".frx\":0000"};
  TempFolder folder;
  // Both .frx files that the form seeds refer to exist, so an unedited reference loads. An edit
  // can still damage the name, which is why file not found is an accepted outcome below.
  folder.Write("frmChild.frx", "blob");
  folder.Write("frmEntry.frx", "blob");
  // The two exports go to separate folders under the same file name. A form's references follow
  // its file's name, so different names would make the bytes differ.
  std::filesystem::create_directory(folder / "one");
  std::filesystem::create_directory(folder / "two");
  int readable = 0;
  for (int round = 0; round < 1500; ++round) {
    const size_t which = random() % seeds.size();
    std::string bytes(seeds[which]);
    if (round % 5 == 0) {  // now and then, bytes with no file behind them at all
      bytes.resize(random() % 300);
      for (char& b : bytes) b = static_cast<char>(random());
    }
    const int edits = 1 + static_cast<int>(random() % 6);
    for (int e = 0; e < edits; ++e) {
      // The edits before may have emptied the text, and a remainder by zero must be avoided.
      // Position 0 is valid for erasing, inserting and cutting even then.
      const size_t at = bytes.empty() ? 0 : random() % bytes.size();
      switch (random() % 4) {
        case 0:
          bytes.erase(at, random() % 40);
          break;
        case 1:
          bytes.insert(at, pieces[random() % pieces.size()]);
          break;
        case 2:
          if (!bytes.empty()) bytes[at] = static_cast<char>(random());
          break;
        default:
          // Cuts the text at the chosen place, which gives files that end in the middle of a line
          // or a block.
          bytes.resize(at);
      }
    }
    // Prints the bytes with a failure, so the input can be turned into a test of its own.
    SCOPED_TRACE(::testing::PrintToString(bytes));
    const auto file = folder.Write(names[which], bytes);
    ComponentFile component;
    // Only the runtime error is caught. An exception of another type leaves the test and fails it.
    try {
      component = ParseComponentFile(file);
    } catch (const RuntimeError& e) {
      EXPECT_THAT(e.error().number, ::testing::AnyOf(kInvalidFileFormat, err::kFileNotFound));
      continue;
    }
    const std::string first = "one/" + names[which];
    const std::string second = "two/" + names[which];
    // This stands outside the try on purpose: a component that could be read must also be
    // exportable and readable again, so an error raised here fails the test.
    WriteComponentFile(component, folder / first);
    WriteComponentFile(ParseComponentFile(folder / first), folder / second);
    // The exports are compared with each other, because the first one tidies what the edits left
    // behind. The ASSERT stops at the first difference, since the trace already holds the input.
    ASSERT_EQ(folder.Read(second), folder.Read(first));
    ++readable;
  }
  // The edits must leave enough files readable for the round trip to be exercised.
  EXPECT_GT(readable, 150) << readable;
}

}  // namespace
}  // namespace trevlin::vba
