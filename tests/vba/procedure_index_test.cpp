// Tests of the procedure index: where declarations end and procedures start, body and end lines,
// line ownership, lookups by name and kind, and the errors of unknown procedures and lines.
#include "vba/code/procedure_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/error.h"
#include "runtime/text.h"
#include "vba/code/proc_kind.h"

namespace trevlin::vba {

// Runs ProcedureIndex over a table of small modules and compares its answers with line numbers
// worked out by hand. Cases() holds the table, and three parameterised tests go through it: one
// compares the index with the expected values, one looks the procedures up by name and kind, and
// one checks that the ranges cover the module without gaps. Separate tests deal with unknown names
// and lines, Unicode names and malformed text. Line numbers are 1-based throughout, and the
// PrintTo overloads make failed comparisons readable.
void PrintTo(const Procedure& p, std::ostream* os) {
  *os << "{" << p.name << ", kind " << p.kind << ", start " << p.start_line << ", body "
      << p.body_line << ", end " << p.end_line << ", scope " << static_cast<int>(p.scope)
      << (p.function ? ", Function" : "") << "}";
}

namespace {

constexpr ProcedureScope kPublic = ProcedureScope::kPublic;
constexpr ProcedureScope kPrivate = ProcedureScope::kPrivate;
constexpr ProcedureScope kFriend = ProcedureScope::kFriend;

// The count is kept beside the procedure because it cannot be derived from end_line for the last
// one, which also owns the lines after its End. In a module of 15 lines, a last procedure with
// start 8 and end 12 counts 15 - 8 + 1 = 8 lines, not 5.
struct ExpectedProcedure {
  Procedure procedure;
  int32_t count_lines = 0;  // ProcCountLines
};

// A line that belongs to no procedure is expected with an empty name and kind 0. Kind 0 is also
// that of a Sub or Function, so only the name tells the two apart.
struct LineOwner {
  int32_t line = 0;
  std::string name;
  int32_t kind = 0;
};

// Owners lists just the lines where a boundary is easy to get wrong. The test of the ranges checks
// ownership line by line for modules with procedures.
struct ModuleCase {
  std::string title;
  std::vector<std::string> lines;
  int32_t declaration_lines = 0;
  std::vector<ExpectedProcedure> procedures;
  std::vector<LineOwner> owners;  // ProcOfLine on chosen lines
};

// Without this overload a failing parameter would be printed as raw bytes or as its whole content.
// The title is enough to find the row.
void PrintTo(const ModuleCase& c, std::ostream* os) {
  *os << c.title;
}

// Numbers the lines from 1, as the index does, so the line numbers in a failure can be looked up
// directly in the trace.
std::string Listing(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += std::to_string(i + 1) + "\t" + lines[i] + "\n";
  }
  return text;
}

std::vector<Procedure> ProceduresOf(const std::vector<ExpectedProcedure>& expected) {
  std::vector<Procedure> procedures;
  for (const ExpectedProcedure& e : expected) procedures.push_back(e.procedure);
  return procedures;
}

// The table is a function-local static, built on the first call, which INSTANTIATE_TEST_SUITE_P
// makes while the program's globals are initialised. The fields of a Procedure are given by
// position: name, kind, start, body, end, scope, function. A row for a public Function therefore
// has to spell out kPublic to reach the flag after it.
const std::vector<ModuleCase>& Cases() {
  static const std::vector<ModuleCase> cases = {
      {"declarations only: trailing comments count, trailing blanks do not",
       {"Option Explicit", "", "Private mCount As Long", "' trailing note", ""},
       4,
       {},
       {{1, "", 0}, {4, "", 0}, {5, "", 0}}},
      {"a module without declarations starts its first procedure on line 1",
       {"' Entry point.", "Sub Main()", "    Debug.Print \"hi\"", "End Sub"},
       0,
       {{{"Main", vbext_pk_Proc, 1, 2, 4}, 4}},
       {{1, "Main", 0}, {4, "Main", 0}}},
      {"a module whose first line starts a procedure",
       {"Sub Main()", "End Sub"},
       0,
       {{{"Main", vbext_pk_Proc, 1, 1, 2}, 2}},
       {{1, "Main", 0}}},
      {"blanks and comments above a procedure, and after the last one, belong to it",
       {"Option Explicit", "Private x As Long", "", "' Adds one.", "Public Sub Add()",
        "    x = x + 1", "End Sub", "", "'''' Returns it.", "Function Value() As Long",
        "    Value = x", "End Function", "", "' trailing comment", ""},
       2,
       {{{"Add", vbext_pk_Proc, 3, 5, 7}, 5},
        {{"Value", vbext_pk_Proc, 8, 10, 12, kPublic, true}, 8}},
       {{2, "", 0},
        {3, "Add", 0},
        {7, "Add", 0},
        {8, "Value", 0},
        {14, "Value", 0},
        {15, "Value", 0}}},
      {"Property Get, Let and Set of one name are three procedures",
       {"Private mValue As Variant", "Public Property Get Value() As Variant",
        "    If IsObject(mValue) Then Set Value = mValue Else Value = mValue", "End Property", "",
        "Public Property Let Value(ByVal v As Variant)", "    mValue = v", "End Property", "",
        "Public Property Set Value(ByVal v As Object)", "    Set mValue = v", "End Property"},
       1,
       {{{"Value", vbext_pk_Get, 2, 2, 4}, 3},
        {{"Value", vbext_pk_Let, 5, 6, 8}, 4},
        {{"Value", vbext_pk_Set, 9, 10, 12}, 4}},
       {{3, "Value", vbext_pk_Get}, {5, "Value", vbext_pk_Let}, {11, "Value", vbext_pk_Set}}},
      {"a continued Declare PtrSafe Function is a declaration up to its last line",
       {"Private Declare PtrSafe Function FindWindow Lib \"user32\" Alias \"FindWindowA\" ( _",
        "    ByVal lpClassName As String, _", "    ByVal lpWindowName As String) As LongPtr", "",
        "Sub Find()", "End Sub"},
       3,
       {{{"Find", vbext_pk_Proc, 4, 5, 6}, 3}},
       {{2, "", 0}, {3, "", 0}, {4, "Find", 0}}},
      {"conditional compilation around declarations is part of the declarations",
       {"Option Explicit", "#If VBA7 Then",
        "Private Declare PtrSafe Function GetTickCount Lib \"kernel32\" () As Long",
        "Public Declare PtrSafe Sub Sleep Lib \"kernel32\" (ByVal ms As Long)", "#Else",
        "Private Declare Function GetTickCount Lib \"kernel32\" () As Long", "#End If", "",
        "Sub Wait()", "    Sleep 10", "End Sub"},
       7,
       {{{"Wait", vbext_pk_Proc, 8, 9, 11}, 4}},
       {{7, "", 0}, {8, "Wait", 0}}},
      {"a #Const right above the first procedure belongs to it",
       {"Option Explicit", "#Const DEBUG_MODE = 1", "Private x As Long", "#Const TRACE = 0",
        "' Main entry", "Sub Main()", "End Sub"},
       3,
       {{{"Main", vbext_pk_Proc, 4, 6, 7}, 4}},
       {{2, "", 0}, {4, "Main", 0}}},
      {"Enum and Type blocks, members included, are declarations",
       {"Public Enum Color", "    [_First] = 0", "    Red = 1", "    [End] = 2", "End Enum",
        "Private Type Point", "    X As Long", "    Y As Long", "End Type", "",
        "Private Sub Draw(p As Point)", "End Sub"},
       9,
       {{{"Draw", vbext_pk_Proc, 10, 11, 12, kPrivate}, 3}},
       {{4, "", 0}, {9, "", 0}, {10, "Draw", 0}}},
      {"Event and Implements are declarations",
       {"Option Explicit", "Implements IShape", "Public Event Changed(ByVal what As String)",
        "Event Closed()", "' Draws.", "Private Sub IShape_Draw()",
        "    RaiseEvent Changed(\"draw\")", "End Sub"},
       4,
       {{{"IShape_Draw", vbext_pk_Proc, 5, 6, 8, kPrivate}, 4}},
       {{4, "", 0}, {5, "IShape_Draw", 0}}},
      {"strings containing End Sub and Sub X start and end nothing",
       {"Sub A()", "    MsgBox \"End Sub\"", "    s = \"Sub X()\": t = \"\"\"End Sub\"\"\"",
        "    u = \"a \"\" End Function\"", "    MsgBox \"Done: End Sub\"", "    v = \"open _",
        "End Sub", "Sub B(): s = \"it's\": End Sub", "Sub C()", "End Sub"},
       0,
       {{{"A", vbext_pk_Proc, 1, 1, 7}, 7},
        {{"B", vbext_pk_Proc, 8, 8, 8}, 1},
        {{"C", vbext_pk_Proc, 9, 9, 10}, 2}},
       {{5, "A", 0}, {7, "A", 0}, {8, "B", 0}}},
      {"comments and Rem containing End Sub end nothing",
       {"Sub A()", "    ' End Sub", "    x = 1 ' End Sub", "Rem End Sub", "    rem Sub Hidden()",
        "    y = 2: Rem End Sub", "    Rem note: End Sub", "    x = 1 ' note: End Sub",
        "    Remark = 3", "End Sub", "' Sub C()", "Sub B()", "End Sub"},
       0,
       {{{"A", vbext_pk_Proc, 1, 1, 10}, 10}, {{"B", vbext_pk_Proc, 11, 12, 13}, 3}},
       {{5, "A", 0}, {7, "A", 0}, {8, "A", 0}, {11, "B", 0}}},
      {"a comment continued with _ runs on over the next lines",
       {"Sub A()", "    ' a comment that goes on _", "End Sub", "End Sub",
        "Sub B() ' not continued_", "End Sub", "Rem see: _", "  Sub C()", "' one _", "two _",
        "Sub E()", "Sub D()", "End Sub"},
       0,
       {{{"A", vbext_pk_Proc, 1, 1, 4}, 4},
        {{"B", vbext_pk_Proc, 5, 5, 6}, 2},
        {{"D", vbext_pk_Proc, 7, 12, 13}, 7}},
       {{3, "A", 0}, {8, "D", 0}, {11, "D", 0}}},
      {"one-line procedures with colons",
       {"Sub A(): End Sub", "Private Function B() As Long: B = 1: End Function",
        "Public Sub C(): Debug.Print \"x\": End Sub ' done", "", "Sub D()", "End Sub"},
       0,
       {{{"A", vbext_pk_Proc, 1, 1, 1}, 1},
        {{"B", vbext_pk_Proc, 2, 2, 2, kPrivate, true}, 1},
        {{"C", vbext_pk_Proc, 3, 3, 3}, 1},
        {{"D", vbext_pk_Proc, 4, 5, 6}, 3}},
       {{1, "A", 0}, {2, "B", 0}, {3, "C", 0}, {4, "D", 0}}},
      {"modifiers and their combinations, keywords in any case",
       {"Public Static Function Counter() As Long", "End Function", "Private Static Sub Tick()",
        "End Sub", "Friend Property Get Size() As Long", "End Property", "PRIVATE SUB Shout()",
        "end sub", "Static Function Name$()", "End Function"},
       0,
       {{{"Counter", vbext_pk_Proc, 1, 1, 2, kPublic, true}, 2},
        {{"Tick", vbext_pk_Proc, 3, 3, 4, kPrivate}, 2},
        {{"Size", vbext_pk_Get, 5, 5, 6, kFriend}, 2},
        {{"Shout", vbext_pk_Proc, 7, 7, 8, kPrivate}, 2},
        {{"Name", vbext_pk_Proc, 9, 9, 10, kPublic, true}, 2}},
       {{6, "Size", vbext_pk_Get}, {9, "Name", 0}}},
      {"End If, Exit Sub, End, End With and End Select do not end a procedure",
       {"Sub A(ByVal n As Long)", "    If n = 0 Then", "        Exit Sub", "    End If",
        "    With Me", "    End With", "    Select Case n", "    Case 1: End", "    End Select",
        "    If n > 1 Then End", "End Sub"},
       0,
       {{{"A", vbext_pk_Proc, 1, 1, 11}, 11}},
       {{8, "A", 0}, {10, "A", 0}}},
      {"a continued header: the body line is its first physical line",
       {"Option Explicit", "", "Public Function Join( _", "    ByVal a As String, _",
        "    ByVal b As String) As String", "    Join = a & b", "End Function", "Public _",
        "Sub Split()", "End Sub"},
       1,
       {{{"Join", vbext_pk_Proc, 2, 3, 7, kPublic, true}, 6},
        {{"Split", vbext_pk_Proc, 8, 8, 10}, 3}},
       {{5, "Join", 0}, {9, "Split", 0}}},
      {"line numbers and labels before statements",
       {"Sub A()", "10 On Error GoTo Done", "20 x = 1", "Done: End Sub", "Sub B()",
        "10 Rem see: End Sub", "Retry: Rem again: End Sub", "100 End Sub"},
       0,
       {{{"A", vbext_pk_Proc, 1, 1, 4}, 4}, {{"B", vbext_pk_Proc, 5, 5, 8}, 4}},
       {{4, "A", 0}, {7, "B", 0}}},
      {"a stray End Sub or End outside a procedure is code",
       {"End Sub", "End", "Sub A()", "End Sub", "End Sub"},
       2,
       {{{"A", vbext_pk_Proc, 3, 3, 4}, 3}},
       {{2, "", 0}, {5, "A", 0}}},
      {"a duplicate definition is a procedure of its own",
       {"Sub A()", "End Sub", "Sub a()", "End Sub"},
       0,
       {{{"A", vbext_pk_Proc, 1, 1, 2}, 2}, {{"a", vbext_pk_Proc, 3, 3, 4}, 2}},
       {{2, "A", 0}, {3, "a", 0}}},
      {"two headers under #If split the procedure at its last line of code",
       {"#If VBA7 Then", "Sub Foo(ByVal h As LongPtr)", "#Else", "Sub Foo(ByVal h As Long)",
        "#End If", "    h = 0", "End Sub"},
       1,
       {{{"Foo", vbext_pk_Proc, 2, 2, 3}, 2}, {{"Foo", vbext_pk_Proc, 4, 4, 7}, 4}},
       {{3, "Foo", 0}, {4, "Foo", 0}}},
      {"a procedure without End runs to its last line of code, and owns the rest",
       {"Sub A()", "    x = 1", "' note", "Sub B()", "    y = 2", ""},
       0,
       {{{"A", vbext_pk_Proc, 1, 1, 2}, 2}, {{"B", vbext_pk_Proc, 3, 4, 5}, 4}},
       {{3, "B", 0}, {6, "B", 0}}},
      {"a module that ends in a continuation", {"Dim x As _"}, 1, {}, {{1, "", 0}}},
      {"code after a colon counts, past ranges in brackets, named arguments and continuations",
       {"Sub A()", "    [A1:B2].Value = 0: x = [C1] ' End Sub", "    Call F(a:=1, _",
        "        b:=2): End Sub", "Sub B()", "    y = \"x: End Sub\" & [D:E]: End Sub"},
       0,
       {{{"A", vbext_pk_Proc, 1, 1, 4}, 4}, {{"B", vbext_pk_Proc, 5, 5, 6}, 2}},
       {{2, "A", 0}, {4, "A", 0}, {6, "B", 0}}},
  };
  return cases;
}

class ProcedureIndexCases : public testing::TestWithParam<ModuleCase> {};

TEST_P(ProcedureIndexCases, IndexesTheModule) {
  const ModuleCase& c = GetParam();
  // The trace carries the title and the numbered source because the generated test names contain
  // only an index.
  SCOPED_TRACE(c.title + "\n" + Listing(c.lines));
  const ProcedureIndex index(c.lines);

  EXPECT_EQ(index.CountOfLines(), static_cast<int32_t>(c.lines.size()));
  EXPECT_EQ(index.CountOfDeclarationLines(), c.declaration_lines);
  // Compares whole procedures in source order, so one that is missing, added or out of place fails
  // as surely as a wrong line number.
  EXPECT_THAT(index.Procedures(), testing::ElementsAreArray(ProceduresOf(c.procedures)));
  for (const LineOwner& owner : c.owners) {
    // Starts at -1, which no row expects, so the check of kind also proves that ProcOfLine has set
    // it.
    int32_t kind = -1;
    EXPECT_EQ(index.ProcOfLine(owner.line, kind), owner.name) << "line " << owner.line;
    EXPECT_EQ(kind, owner.kind) << "line " << owner.line;
  }
}

// The lookups by name find the first definition of a name and kind, so each case checks the
// procedures that are not shadowed by an earlier one.
TEST_P(ProcedureIndexCases, AnswersLookupsByNameAndKind) {
  const ModuleCase& c = GetParam();
  SCOPED_TRACE(c.title + "\n" + Listing(c.lines));
  const ProcedureIndex index(c.lines);
  for (std::size_t i = 0; i < c.procedures.size(); ++i) {
    const Procedure& p = c.procedures[i].procedure;
    bool shadowed = false;
    for (std::size_t j = 0; j < i; ++j) {
      const Procedure& q = c.procedures[j].procedure;
      // A definition is hidden only by an earlier one with the same kind and the same name in any
      // case. Sub a after Sub A is therefore skipped, while the Get, Let and Set of one property
      // are all looked up.
      shadowed = shadowed || (q.kind == p.kind && EqualsIgnoreCase(q.name, p.name));
    }
    if (shadowed) continue;
    EXPECT_EQ(index.ProcStartLine(p.name, p.kind), p.start_line) << p.name;
    EXPECT_EQ(index.ProcBodyLine(p.name, p.kind), p.body_line) << p.name;
    // The count comes from the table and not from p, since for the last procedure it reaches past
    // end_line to the end of the module.
    EXPECT_EQ(index.ProcCountLines(p.name, p.kind), c.procedures[i].count_lines) << p.name;
  }
}

// The declarations, then the procedures' ranges as ProcStartLine and ProcCountLines give them,
// cover the module once each, and ProcOfLine agrees with them on every line.
TEST_P(ProcedureIndexCases, ProcOfLineAgreesWithTheRangesOnEveryLine) {
  const ModuleCase& c = GetParam();
  SCOPED_TRACE(c.title + "\n" + Listing(c.lines));
  const ProcedureIndex index(c.lines);
  // The next line that has no owner yet. It moves through the declarations and then through the
  // procedures in turn, and at the end it must stand one past the last line.
  int32_t line = 1;
  // A module without procedures is left out because its declarations need not reach its end: in
  // the first row 4 of 5 lines are declarations, and the blank last line belongs to nothing.
  if (!index.Procedures().empty()) {
    for (; line <= index.CountOfDeclarationLines(); ++line) {
      int32_t kind = -1;
      EXPECT_EQ(index.ProcOfLine(line, kind), "") << "line " << line;
      EXPECT_EQ(kind, 0) << "line " << line;
    }
  }
  for (const Procedure& p : index.Procedures()) {
    // A start beyond the cursor would leave a gap, and one before it would overlap the previous
    // procedure.
    EXPECT_EQ(p.start_line, line) << p.name;
    EXPECT_LE(p.start_line, p.body_line) << p.name;
    EXPECT_LE(p.body_line, p.end_line) << p.name;
    // The first line after this procedure. The last one runs to the end of the module, the others
    // to their end_line. In the row with Add and Value, Add gives 3 + 5 = 8, where Value starts,
    // and Value gives 8 + 8 = 16, one past the 15 lines. Comparing with back() by value is enough,
    // as two procedures that both compared equal would share a start line and fail the check
    // above.
    const int32_t next =
        line + (index.Procedures().back() == p ? index.CountOfLines() - p.start_line + 1
                                               : p.end_line - p.start_line + 1);
    for (; line < next; ++line) {
      int32_t kind = -1;
      EXPECT_EQ(index.ProcOfLine(line, kind), p.name) << "line " << line;
      EXPECT_EQ(kind, p.kind) << "line " << line;
    }
  }
  if (!index.Procedures().empty()) {
    EXPECT_EQ(line, index.CountOfLines() + 1);
  }
}

// Test names may hold only letters, digits and underscores, so the titles cannot be used. The
// number is the row's position in the table counted from 0, and inserting a row renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Modules, ProcedureIndexCases, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ModuleCase>& param) {
                           return "Case" + std::to_string(param.index);
                         });

// Returns 0 when the call raises nothing, so a missing error shows up as a wrong number.
// Exceptions other than RuntimeError pass through and fail the test.
int32_t ErrorNumberOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.error().number;
  }
  return 0;
}

class ProcedureIndexErrors : public testing::Test {
 protected:
  // Five lines: the declaration on 1, the property Size on 2 and 3, Run on 4 and 5. Size exists
  // only as a Get and Run only as a Sub, so a lookup can fail on the kind alone.
  const ProcedureIndex index_{std::vector<std::string>{"Option Explicit",
                                                       "Public Property Get Size() As Long",
                                                       "End Property", "Sub Run()", "End Sub"}};
};

TEST_F(ProcedureIndexErrors, UnknownNameOrWrongKindRaises35) {
  // Leaves out vbext_pk_Get, the one kind that Size has. The values 7 and -1 are no kind at all
  // and must give the same error as a valid kind that does not match.
  for (int32_t kind : {vbext_pk_Proc, vbext_pk_Let, vbext_pk_Set, 7, -1}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(ErrorNumberOf([&] { index_.ProcStartLine("Size", kind); }), err::kProcNotDefined);
    EXPECT_EQ(ErrorNumberOf([&] { index_.ProcBodyLine("Size", kind); }), err::kProcNotDefined);
    EXPECT_EQ(ErrorNumberOf([&] { index_.ProcCountLines("Size", kind); }), err::kProcNotDefined);
  }
  EXPECT_EQ(ErrorNumberOf([&] { index_.ProcStartLine("Walk", vbext_pk_Proc); }),
            err::kProcNotDefined);
  // ProcOfLine answers with an empty name for declaration lines, but that name cannot be used to
  // look anything up.
  EXPECT_EQ(ErrorNumberOf([&] { index_.ProcStartLine("", vbext_pk_Proc); }), err::kProcNotDefined);
  EXPECT_EQ(ErrorNumberOf([&] { index_.ProcStartLine("Run", vbext_pk_Get); }),
            err::kProcNotDefined);
}

TEST_F(ProcedureIndexErrors, NamesCompareWithoutRegardToCase) {
  EXPECT_EQ(index_.ProcStartLine("SIZE", vbext_pk_Get), 2);
  EXPECT_EQ(index_.ProcBodyLine("rUN", vbext_pk_Proc), 4);
}

TEST_F(ProcedureIndexErrors, LineOutsideTheModuleRaises9AndLeavesKind) {
  // 0 and 6 lie directly outside the five lines. The extreme values would expose arithmetic on the
  // line, such as subtracting 1, done before the range check.
  for (int32_t line : {0, -1, 6, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(line);
    // The output is written only on success: 42 is no kind, and it must still be there after the
    // error.
    int32_t kind = 42;
    EXPECT_EQ(ErrorNumberOf([&] { index_.ProcOfLine(line, kind); }), err::kSubscriptOutOfRange);
    EXPECT_EQ(kind, 42);
  }
  const ProcedureIndex empty;
  int32_t kind = 0;
  EXPECT_EQ(empty.CountOfLines(), 0);
  EXPECT_EQ(empty.CountOfDeclarationLines(), 0);
  EXPECT_EQ(ErrorNumberOf([&] { empty.ProcOfLine(1, kind); }), err::kSubscriptOutOfRange);
}

TEST(ProcedureIndexNames, FoldUnicodeNamesAndKeepTheWrittenForm) {
  const ProcedureIndex index(
      std::vector<std::string>{"Sub Größe()", "End Sub", "Function ΣΥΝΟΛΟ()", "End Function"});
  // The ß stays as it is in the upper-case query, so the test asks for folding character by
  // character and not for a match between ß and SS.
  EXPECT_EQ(index.ProcStartLine("GRÖßE", vbext_pk_Proc), 1);
  EXPECT_EQ(index.ProcStartLine("συνολο", vbext_pk_Proc), 3);
  int32_t kind = -1;
  // Lookups ignore case, but the name is handed back in the spelling of its header.
  EXPECT_EQ(index.ProcOfLine(2, kind), "Größe");
}

// Whatever the bytes, the index is built and answers without failing.
TEST(ProcedureIndexRobustness, OddInputIndexesWithoutFailing) {
  const std::string huge(1 << 20, 'x');
  // Line by line this holds a line of one MiB, a string that is not closed, bytes that are not
  // valid UTF-8 with a zero among them, continuations with nothing before them, and headers cut
  // short. The explicit length 8 keeps the text behind the zero byte.
  const std::vector<std::string> lines = {
      huge,
      "s = \"" + huge,
      std::string("\xff\xfe\x00\x01 Sub", 8),
      "_",
      "Sub A(",
      "\"",
      std::string(100000, '_') + " _",
      "End Sub",
      "[Sub X()",
      "End",
      "Sub B(): End Sub: Sub C()",
      "Property Get",
      "Sub",
  };
  const ProcedureIndex index(lines);
  EXPECT_EQ(index.CountOfLines(), static_cast<int32_t>(lines.size()));
  for (int32_t line = 1; line <= index.CountOfLines(); ++line) {
    int32_t kind = -1;
    index.ProcOfLine(line, kind);
    EXPECT_EQ(kind, 0);
  }
  // Stops the test if the count is wrong, because the checks below index the list. The Property
  // Get and Sub without a name on the last two lines start no procedure.
  ASSERT_EQ(index.Procedures().size(), 2u);
  // "_" alone continues onto "Sub A(", and the line of underscores swallows its "End Sub", so A
  // runs until the header of B, which closes on its own line; "Sub C()" after it is ignored.
  EXPECT_EQ(index.Procedures()[0], (Procedure{"A", vbext_pk_Proc, 4, 5, 10}));
  EXPECT_EQ(index.Procedures()[1], (Procedure{"B", vbext_pk_Proc, 11, 11, 11}));
  EXPECT_EQ(index.ProcCountLines("B", vbext_pk_Proc), 3);
}

}  // namespace
}  // namespace trevlin::vba
