// The outline of a module: the members of its declarations, its procedures with their details,
// and their places in the file's lines and the client's columns.
#include "lsp/module_outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/module_reading.h"

namespace trevlin::lsp {
namespace {

ModuleOutline Outline(const std::string& text, const char* file = "Module1.bas",
                      PositionEncoding encoding = PositionEncoding::kUtf16) {
  return ComponentTextOutline(text, file, "file:///x", encoding);
}

const OutlineSymbol& Child(const OutlineSymbol& symbol, const std::string& name) {
  for (const OutlineSymbol& child : symbol.children) {
    if (child.name == name) return child;
  }
  ADD_FAILURE() << "no " << name;
  static const OutlineSymbol none;
  return none;
}

TEST(ModuleOutlineTest, DeclarationsListEveryMemberWithItsKindScopeAndName) {
  const std::string text =
      "Attribute VB_Name = \"Api\"\n"
      "Option Explicit\n"
      "Implements IReport\n"
      "Public Enum Color\n"
      "    Red = 1\n"
      "    #If Mac Then\n"
      "    Green\n"
      "    #End If\n"
      "End Enum\n"
      "Private Type Point\n"
      "    X As Long\n"
      "    Names(1 To 3) As String\n"
      "End Type\n"
      "Const Limit = 10, Title As String = \"T\" ' two at once\n"
      "Global Count As Long: Dim a, b As Integer\n"
      "Public WithEvents App As Application\n"
      "Private Declare PtrSafe Function GetTick Lib \"kernel32\" Alias \"GetTickCount\" _\n"
      "    () As Long\n"
      "Event Changed(ByVal Value As Long)\n";
  const ModuleOutline outline = Outline(text);
  ASSERT_EQ(outline.symbol.children.size(), 1u);
  const OutlineSymbol& section = outline.symbol.children[0];
  EXPECT_EQ(section.name, "(Declaration)");
  EXPECT_EQ(section.range.start.line, 1u);
  EXPECT_EQ(section.range.end.line, 18u);

  struct Expected {
    std::string name;
    SymbolKind kind;
    std::string detail;
    uint32_t line;
  };
  const std::vector<Expected> expected = {
      {"IReport", SymbolKind::kInterface, "Implements", 2},
      {"Color", SymbolKind::kEnum, "Public Enum", 3},
      {"Point", SymbolKind::kStruct, "Private Type", 9},
      {"Limit", SymbolKind::kConstant, "Private Const = 10", 13},
      {"Title", SymbolKind::kConstant, "Private Const As String = \"T\"", 13},
      {"Count", SymbolKind::kVariable, "Public As Long", 14},
      {"a", SymbolKind::kVariable, "Private", 14},
      {"b", SymbolKind::kVariable, "Private As Integer", 14},
      {"App", SymbolKind::kVariable, "Public WithEvents As Application", 15},
      {"GetTick", SymbolKind::kFunction,
       "Private Declare Function Lib \"kernel32\" Alias \"GetTickCount\" () As Long", 16},
      {"Changed", SymbolKind::kEvent, "Public Event(ByVal Value As Long)", 18},
  };
  ASSERT_EQ(section.children.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const OutlineSymbol& member = section.children[i];
    EXPECT_EQ(member.name, expected[i].name);
    EXPECT_EQ(member.kind, expected[i].kind) << member.name;
    EXPECT_EQ(member.detail, expected[i].detail) << member.name;
    EXPECT_EQ(member.selection.start.line, expected[i].line) << member.name;
    EXPECT_LE(member.range.start.line, member.selection.start.line) << member.name;
    EXPECT_GE(member.range.end.line, member.selection.end.line) << member.name;
  }
  const OutlineSymbol& color = section.children[1];
  ASSERT_EQ(color.children.size(), 2u);
  EXPECT_EQ(color.children[0].name, "Red");
  EXPECT_EQ(color.children[0].detail, "= 1");
  EXPECT_EQ(color.children[1].name, "Green");
  EXPECT_EQ(color.range.end.line, 8u);
  const OutlineSymbol& point = section.children[2];
  ASSERT_EQ(point.children.size(), 2u);
  EXPECT_EQ(point.children[1].name, "Names");
  EXPECT_EQ(point.children[1].kind, SymbolKind::kField);
  EXPECT_EQ(point.children[1].detail, "(1 To 3) As String");
  // The second variable of a line: its own name selected.
  EXPECT_EQ(section.children[7].selection.start.character, 29u);
}

TEST(ModuleOutlineTest, ProceduresOfAClassWithTheirKindsScopesParametersAndFileLines) {
  // The hidden attribute line of Value shifts the lines after it in the file.
  const std::string text =
      "VERSION 1.0 CLASS\n"
      "BEGIN\n"
      "  MultiUse = -1  'True\n"
      "END\n"
      "Attribute VB_Name = \"Account\"\n"
      "Attribute VB_PredeclaredId = False\n"
      "Private mValue As Double\n"
      "\n"
      "Public Property Get Value() As Double\n"
      "Attribute Value.VB_UserMemId = 0\n"
      "    Value = mValue\n"
      "End Property\n"
      "Friend Sub Deposit(ByVal amount As Double, _\n"
      "                   Optional ByRef note As String = \"\")\n"
      "End Sub\n"
      "Private Function Fee$()\n"
      "End Function\n";
  const ModuleOutline outline = Outline(text, "Account.cls");
  EXPECT_EQ(outline.symbol.name, "Account");
  EXPECT_EQ(outline.symbol.kind, SymbolKind::kClass);
  EXPECT_EQ(outline.symbol.detail, "Class");
  EXPECT_EQ(outline.symbol.selection.start.line, 4u);

  const OutlineSymbol& value = Child(outline.symbol, "Value");
  EXPECT_EQ(value.kind, SymbolKind::kProperty);
  EXPECT_EQ(value.detail, "Public Property Get() As Double");
  EXPECT_EQ(value.range, (Range{{8, 0}, {11, 12}}));
  EXPECT_EQ(value.selection, (Range{{8, 20}, {8, 25}}));

  const OutlineSymbol& deposit = Child(outline.symbol, "Deposit");
  EXPECT_EQ(deposit.kind, SymbolKind::kMethod);
  EXPECT_EQ(deposit.detail,
            "Friend Sub(ByVal amount As Double, Optional ByRef note As String = \"\")");
  EXPECT_EQ(deposit.range, (Range{{12, 0}, {14, 7}}));

  const OutlineSymbol& fee = Child(outline.symbol, "Fee");
  EXPECT_EQ(fee.detail, "Private Function()");
  EXPECT_EQ(fee.selection, (Range{{15, 17}, {15, 20}}));
}

TEST(ModuleOutlineTest, ColumnsCountInTheEncodingAgreed) {
  // U+1F600 is four bytes of UTF-8 and two units of UTF-16.
  const std::string text =
      "Attribute VB_Name = \"M\"\n"
      "Const Face = \"\xF0\x9F\x98\x80\": Const Next1 = 1\n";
  const auto column = [&](PositionEncoding encoding) {
    const ModuleOutline outline = Outline(text, "M.bas", encoding);
    return Child(outline.symbol.children.at(0), "Next1").selection.start.character;
  };
  EXPECT_EQ(column(PositionEncoding::kUtf8), 27u);
  EXPECT_EQ(column(PositionEncoding::kUtf16), 25u);
}

TEST(ModuleOutlineTest, AModuleWithoutDeclarationsHasNoDeclarationsSection) {
  for (const std::string text :
       {"Attribute VB_Name = \"M\"\n\n\n", "Attribute VB_Name = \"M\"\nSub A()\nEnd Sub\n"}) {
    const ModuleOutline outline = Outline(text, "M.bas");
    for (const OutlineSymbol& child : outline.symbol.children) {
      EXPECT_NE(child.name, "(Declaration)") << text;
    }
    EXPECT_LE(outline.symbol.range.start.line, outline.symbol.range.end.line);
  }
}

}  // namespace
}  // namespace trevlin::lsp
