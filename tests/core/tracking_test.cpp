// The tracking tick: the node of the procedure at the caret is selected, listed afresh when it
// is missing or stale, painted once, and only while a code window is active.
#include "tests/core/sync_fixture.h"

namespace trevlin::testing {
namespace {

using TrackingTest = SyncTest;

// One caret position and the procedure text whose node the tick selects.
struct CaretCase {
  std::string_view component;
  int32_t line;
  std::string_view procedure;
};

void PrintTo(const CaretCase& c, std::ostream* os) {
  *os << c.component << ":" << c.line;
}

class CaretTrackingTest : public TrackingTest, public ::testing::WithParamInterface<CaretCase> {};

TEST_P(CaretTrackingTest, OneTickSelectsTheNodeOfTheProcedureAtTheCaret) {
  const CaretCase& c = GetParam();
  ListProcedures(c.component);
  CaretAt(c.component, c.line);
  const int32_t repaints = Repaints();

  Tick();

  EXPECT_EQ(Selected(), Key(kBudget, c.component, c.procedure)) << State();
  EXPECT_EQ(Repaints(), repaints + 1) << "a selection change is painted once";
  EXPECT_FALSE(RedrawSuspended());
  EXPECT_TRUE(Tree().selected() && Tree().selected()->parent()->expanded())
      << "the selected node is scrolled into view";
}

INSTANTIATE_TEST_SUITE_P(Lines, CaretTrackingTest,
                         ::testing::Values(
                             // The declarations: the first line, and the last declaration line.
                             CaretCase{"modReport", 1, "(Declaration)"},
                             CaretCase{"modReport", 4, "(Declaration)"},
                             // The comment and the blank above a procedure belong to it.
                             CaretCase{"modReport", 5, "ReportTitle (Property Get)"},
                             CaretCase{"modReport", 7, "ReportTitle (Property Get)"},
                             CaretCase{"modReport", 13, "ReportTitle (Property Get)"},
                             // The Let that follows the Get of the same name.
                             CaretCase{"modReport", 15, "ReportTitle (Property Let)"},
                             CaretCase{"modReport", 17, "ReportTitle (Property Let)"},
                             CaretCase{"modReport", 20, "AddExpense"},
                             // The trailing blank after the last procedure.
                             CaretCase{"modReport", 45, "PrintSummary"},
                             // A class with Get, Let and Set of one name.
                             CaretCase{"clsExpense", 31, "Owner (Property Set)"},
                             CaretCase{"clsExpense", 45, "Receipt (Property Let)"},
                             CaretCase{"clsExpense", 49, "Receipt (Property Set)"},
                             CaretCase{"clsExpense", 75, "Class_Initialize"},
                             // A module of declarations only.
                             CaretCase{"modConstants", 3, "(Declaration)"}));

TEST_F(TrackingTest, TheCaretWalkingDownAModuleSelectsEachProcedureInTurn) {
  ListProcedures("modReport");
  editor.FocusCodeWindow(Budget("modReport"));
  std::vector<std::string> selected;
  for (int32_t line = 1; line <= 45; line += 4) {
    editor.SetCaret(Budget("modReport"), line, 1);
    Tick();
    const std::string key = Selected();
    if (selected.empty() || selected.back() != key) selected.push_back(key);
  }
  EXPECT_EQ(selected, (std::vector<std::string>{
                          Key(kBudget, "modReport", "(Declaration)"),
                          Key(kBudget, "modReport", "ReportTitle (Property Get)"),
                          Key(kBudget, "modReport", "ReportTitle (Property Let)"),
                          Key(kBudget, "modReport", "AddExpense"),
                          Key(kBudget, "modReport", "PrintSummary"),
                      }))
      << State();
}

TEST_F(TrackingTest, ASelectionSpanningTwoProceduresSelectsTheOneHoldingItsEndLine) {
  ListProcedures("modReport");
  editor.FocusCodeWindow(Budget("modReport"));

  editor.SetSelection(Budget("modReport"), {8, 5, 16, 3});
  Tick();
  EXPECT_EQ(Selected(), Key(kBudget, "modReport", "ReportTitle (Property Let)"));

  editor.SetSelection(Budget("modReport"), {2, 1, 25, 1});
  Tick();
  EXPECT_EQ(Selected(), Key(kBudget, "modReport", "AddExpense"));
}

TEST_F(TrackingTest, InAnEmptyModuleTheComponentsNodeIsSelectedWithoutSuspendingRepaint) {
  CaretAt("modScratch", 1);
  const int32_t repaints = Repaints();

  Tick();

  EXPECT_EQ(Selected(), Key(kBudget, "modScratch")) << State();
  EXPECT_EQ(Repaints(), repaints) << "the empty-module path does not touch the repaint";
  EXPECT_EQ(Toolbar(), "View Code\nView Object (disabled)\nAdd Procedure\nAdd Property\n");
}

TEST_F(TrackingTest, ACollapsedComponentIsListedOnTheFirstTickAndItsNodeSelectedOnTheNext) {
  CaretAt("modReport", 20);
  ASSERT_FALSE(Has(Key(kBudget, "modReport", "AddExpense")));

  Tick();
  EXPECT_TRUE(Has(Key(kBudget, "modReport", "AddExpense"))) << State();
  EXPECT_EQ(Selected(), "");

  Tick();
  EXPECT_EQ(Selected(), Key(kBudget, "modReport", "AddExpense")) << State();
  EXPECT_TRUE(Tree().Find(Key(kBudget, "modReport"))->expanded());
  EXPECT_TRUE(Tree().Find(Key(kBudget, "Modules"))->expanded());
}

TEST_F(TrackingTest, AProcedureTypedSinceTheListingIsListedOnOneTickAndSelectedOnTheNext) {
  ListProcedures("modReport");
  CaretAt("modReport", 20);
  Tick();
  ASSERT_EQ(Selected(), Key(kBudget, "modReport", "AddExpense"));

  editor.EditLines(Budget("modReport"), 46, 0, "\nPublic Sub Typed()\n    Beep\nEnd Sub");
  editor.SetCaret(Budget("modReport"), 48, 5);
  const int32_t repaints = Repaints();

  Tick();
  EXPECT_TRUE(Has(Key(kBudget, "modReport", "Typed"))) << State();
  EXPECT_NE(Selected(), Key(kBudget, "modReport", "Typed")) << "nothing is selected on this tick";
  EXPECT_EQ(Repaints(), repaints + 1) << "the listing is painted once";

  Tick();
  EXPECT_EQ(Selected(), Key(kBudget, "modReport", "Typed")) << State();
}

TEST_F(TrackingTest, AProcedureDeletedElsewhereGoesWhenTheCaretMovesToAnother) {
  ListProcedures("modReport");
  CaretAt("modReport", 20);
  Tick();
  ASSERT_EQ(Selected(), Key(kBudget, "modReport", "AddExpense"));

  // PrintSummary, its comment and the blank above it: lines 34 to 45.
  editor.EditLines(Budget("modReport"), 34, 12, "");
  editor.SetCaret(Budget("modReport"), 21, 1);
  Tick();
  EXPECT_TRUE(Has(Key(kBudget, "modReport", "PrintSummary")))
      << "the node stays while the caret stays in its procedure";
  EXPECT_EQ(Selected(), Key(kBudget, "modReport", "AddExpense"));

  editor.SetCaret(Budget("modReport"), 8, 1);
  Tick();
  EXPECT_FALSE(Has(Key(kBudget, "modReport", "PrintSummary"))) << State();
  EXPECT_TRUE(Has(Key(kBudget, "modReport", "ReportTitle (Property Get)")));

  Tick();
  EXPECT_EQ(Selected(), Key(kBudget, "modReport", "ReportTitle (Property Get)")) << State();
}

// A rename that changes only the letter case leaves keys equal without regard to case.
struct CaseCase {
  std::string_view name;
  void (*rename)(sim::Editor& editor);
};

void PrintTo(const CaseCase& c, std::ostream* os) {
  *os << c.name;
}

class LetterCaseTest : public TrackingTest, public ::testing::WithParamInterface<CaseCase> {};

TEST_P(LetterCaseTest, AKeyDifferingOnlyInLetterCaseCountsAsSelected) {
  ListProcedures("modReport");
  CaretAt("modReport", 20);
  Tick();
  const sim::SimNode* node = Tree().selected();
  ASSERT_TRUE(node);
  const std::string before = Tree().dump();
  const int32_t repaints = Repaints();

  GetParam().rename(editor);
  Ticks(3);

  EXPECT_EQ(Tree().selected(), node);
  EXPECT_EQ(Repaints(), repaints) << "no selection change, no repaint";
  EXPECT_EQ(Tree().dump(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Renames, LetterCaseTest,
    ::testing::Values(CaseCase{"Project",
                               [](sim::Editor& e) {
                                 e.RenameProject(e.Project("BudgetTool"), "BUDGETTOOL");
                               }},
                      CaseCase{"Component",
                               [](sim::Editor& e) {
                                 e.RenameComponent(e.Component("BudgetTool", "modReport"),
                                                   "MODREPORT");
                               }},
                      CaseCase{"Procedure",
                               [](sim::Editor& e) {
                                 e.EditLines(e.Component("BudgetTool", "modReport"), 20, 1,
                                             "Public Sub ADDEXPENSE()");
                               }}),
    [](const ::testing::TestParamInfo<CaseCase>& param) { return std::string(param.param.name); });

TEST_F(TrackingTest, WhileTheCaretStaysATickOnlyRefreshesTheToolbar) {
  ListProcedures("modReport");
  CaretAt("modReport", 20);
  Tick();
  const std::string before = Tree().dump();
  const int32_t repaints = Repaints();
  Site().toolbar()->Find("View Code")->SetEnabled(false);
  Site().toolbar()->Find("View Object")->SetEnabled(true);

  Tick();

  EXPECT_EQ(Tree().dump(), before);
  EXPECT_EQ(Repaints(), repaints);
  EXPECT_EQ(Toolbar(), "View Code\nView Object (disabled)\nAdd Procedure\nAdd Property\n");
}

// The windows that are not code windows: while one is active the tree keeps the user's choice.
struct WindowCase {
  std::string_view name;
  Ref<sim::SimWindow> (*window)(sim::Editor& editor);
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}

class OtherWindowTest : public TrackingTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(OtherWindowTest, WhileItIsActiveTheSelectionStaysWhereTheUserPutIt) {
  ListProcedures("modReport");
  CaretAt("modReport", 20);
  Tick();
  ASSERT_EQ(Selected(), Key(kBudget, "modReport", "AddExpense"));

  editor.FocusWindow(GetParam().window(editor));
  Tree().UserClick(Key(kBudget, "Class Modules"));
  editor.SetCaret(Budget("modReport"), 8, 1);
  Ticks(3);

  EXPECT_EQ(Selected(), Key(kBudget, "Class Modules")) << State();
  EXPECT_EQ(Toolbar(),
            "View Code (disabled)\nView Object (disabled)\nAdd Procedure (disabled)\n"
            "Add Property (disabled)\n")
      << "the toolbar follows the user's click, not the tick";

  editor.FocusCodeWindow(Budget("modReport"));
  Tick();
  EXPECT_EQ(Selected(), Key(kBudget, "modReport", "ReportTitle (Property Get)"));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OtherWindowTest,
    ::testing::Values(WindowCase{"ToolWindow",
                                 [](sim::Editor& e) { return e.ToolWindow("Qel Trevlin"); }},
                      WindowCase{"MainWindow", [](sim::Editor& e) { return e.MainWindow(); }},
                      WindowCase{"Designer",
                                 [](sim::Editor& e) {
                                   e.FocusDesigner(e.Component("BudgetTool", "frmExpense"));
                                   return e.ActiveWindow();
                                 }}),
    [](const ::testing::TestParamInfo<WindowCase>& param) {
      return std::string(param.param.name);
    });

TEST_F(TrackingTest, WithNoProjectOpenNothingIsTrackedAndTheTickStaysQuiet) {
  CaretAt("modReport", 20);
  editor.CloseProject(editor.Project("BudgetTool"));

  Ticks(3);

  EXPECT_EQ(Render(), "") << "change detection removed the closed project";
  EXPECT_EQ(Selected(), "");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(editor.Failures().empty());
}

TEST_F(TrackingTest, ACodePaneOfAProjectWithoutASubtreeChangesNothing) {
  Ref<sim::SimProject> temp = editor.NewProject("Scratch", "C:\\Temp\\Book1.tmp");
  Ref<sim::SimComponent> module =
      editor.AddComponent(temp, host::vbext_ct_StdModule, "modTemp", "Sub Hello()\nEnd Sub");
  ListProcedures("modReport");
  CaretAt("modReport", 20);
  Tick();
  const std::string before = Tree().dump();

  editor.FocusCodeWindow(module);
  editor.SetCaret(module, 1, 1);
  Ticks(3);

  EXPECT_EQ(Tree().dump(), before);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(editor.Failures().empty());
}

TEST_F(TrackingTest, AFailureBeforeTheRepaintIsSuspendedEndsTheTickQuietly) {
  ListProcedures("modReport");
  CaretAt("modReport", 20);
  editor.faults().Arm("CodePane", "GetSelection", 5);

  Tick();
  EXPECT_EQ(Selected(), "");
  EXPECT_FALSE(RedrawSuspended());

  Tick();
  EXPECT_EQ(Selected(), Key(kBudget, "modReport", "AddExpense")) << "the next tick starts afresh";
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(editor.Failures().empty());
}

TEST_F(TrackingTest, AFailureWhileRepaintIsSuspendedStillResumesIt) {
  ListProcedures("modReport");
  CaretAt("modReport", 20);
  editor.faults().Arm("Node", "EnsureVisible", 35605, sim::FaultInjector::kAlways);
  const int32_t repaints = Repaints();

  Tick();

  EXPECT_EQ(Selected(), Key(kBudget, "modReport", "AddExpense"));
  EXPECT_EQ(editor.faults().Fired("Node", "EnsureVisible"), 1);
  EXPECT_FALSE(RedrawSuspended());
  EXPECT_EQ(Repaints(), repaints + 1);
  EXPECT_EQ(Toolbar(), "View Code\nView Object (disabled)\nAdd Procedure\nAdd Property\n")
      << "the toolbar is still refreshed";
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(TrackingTest, TheTickRunsOnlyWhileTheWindowIsShown) {
  ListProcedures("modReport");
  CaretAt("modReport", 20);
  editor.UserClose(ToolWindow());
  EXPECT_FALSE(Site().timer()->running());
  Wait(500);
  EXPECT_EQ(Selected(), "");

  editor.UserClick(editor.Control("Add-Ins", {"Qel Trevlin"}));
  editor.FocusCodeWindow(Budget("modReport"));
  Tick();
  EXPECT_EQ(Selected(), Key(kBudget, "modReport", "AddExpense"));
}

}  // namespace
}  // namespace trevlin::testing
