// Navigation from the tree: a double-click or Enter moves the editor to the node, and a click
// sets the toolbar for the node's kind.
#include "sim/editor/code_module.h"
#include "sim/editor/code_pane.h"
#include "tests/core/sync_fixture.h"

namespace trevlin::testing {
namespace {

inline constexpr std::string_view kLetters =
    "LetterMacros(C:\\Users\\Ann\\Documents\\Letters.docm)";

// A caret without a selection, as Caret() shows it.
std::string Point(int32_t line, int32_t column) {
  const std::string at = std::to_string(line) + ":" + std::to_string(column);
  return at + "-" + at;
}

class NavigationTest : public SyncTest {
 protected:
  // The user works in the tree: the tool window is the active window.
  void InTheTree() { editor.FocusWindow(ToolWindow()); }

  // The selection of the component's code pane as "startLine:startColumn-endLine:endColumn".
  std::string Caret(std::string_view component) {
    const host::Selection s = Budget(component)->CodeModule()->CodePane()->GetSelection();
    return std::to_string(s.startLine) + ":" + std::to_string(s.startColumn) + "-" +
           std::to_string(s.endLine) + ":" + std::to_string(s.endColumn);
  }
  std::string ActiveProject() {
    Ref<host::VBProject> project = editor.VBE()->ActiveVBProject();
    return project ? project->Name() : std::string("(nothing)");
  }
  std::string ActiveWindow() const {
    Ref<sim::SimWindow> window = editor.ActiveWindow();
    return window ? window->caption() : std::string("(nothing)");
  }
  int32_t TrackingInterval() const { return Doc().state().Timer1->Interval(); }
};

// How the user goes to the selected node.
enum class Gesture { kDoubleClick, kEnter, kShiftEnter };

void PrintTo(Gesture g, std::ostream* os) {
  *os << (g == Gesture::kDoubleClick ? "DoubleClick"
          : g == Gesture::kEnter     ? "Enter"
                                     : "ShiftEnter");
}

void Go(sim::SimTreeView& tree, std::string_view key, Gesture gesture) {
  if (gesture == Gesture::kDoubleClick) {
    tree.UserDoubleClick(key);
    return;
  }
  tree.UserClick(key);
  tree.UserKeyUp(host::vbKeyReturn, gesture == Gesture::kShiftEnter ? 1 : 0);
}

struct ProcedureCase {
  std::string_view component;
  std::string_view procedure;
  int32_t line;  // of the declaration: the Sub, Function or Property statement
};

void PrintTo(const ProcedureCase& c, std::ostream* os) {
  *os << c.component << ".." << c.procedure;
}

class ProcedureNavigationTest
    : public NavigationTest,
      public ::testing::WithParamInterface<std::tuple<ProcedureCase, Gesture>> {};

TEST_P(ProcedureNavigationTest, PutsTheCaretAtColumnOneOfTheDeclarationLine) {
  const auto& [c, gesture] = GetParam();
  ListProcedures(c.component);
  InTheTree();
  const std::string key = Key(kBudget, c.component, c.procedure);

  Go(Tree(), key, gesture);

  EXPECT_EQ(Caret(c.component), Point(c.line, 1)) << State();
  EXPECT_EQ(ActiveWindow(), std::string(c.component) + " (Code)");
  EXPECT_EQ(TrackingInterval(), tree::ExplorerState::kTrackingInterval);
  EXPECT_TRUE(Boxes().empty());

  // The caret now sits in the node's procedure: the next tick leaves the tree as it is.
  const int32_t repaints = Repaints();
  Tick();
  EXPECT_EQ(Selected(), key);
  EXPECT_EQ(Repaints(), repaints);
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, ProcedureNavigationTest,
    ::testing::Combine(
        ::testing::Values(ProcedureCase{"modReport", "(Declaration)", 1},
                          ProcedureCase{"modReport", "ReportTitle (Property Get)", 7},
                          // The Let, not the Get of the same name above it.
                          ProcedureCase{"modReport", "ReportTitle (Property Let)", 15},
                          // Below its comment: the Sub statement itself.
                          ProcedureCase{"modReport", "AddExpense", 20},
                          ProcedureCase{"clsExpense", "Owner (Property Set)", 32},
                          ProcedureCase{"clsExpense", "Receipt (Property Let)", 45},
                          ProcedureCase{"clsExpense", "RowIndex (Property Let)", 58}),
        ::testing::Values(Gesture::kDoubleClick, Gesture::kEnter, Gesture::kShiftEnter)));

TEST_F(NavigationTest, OnAComponentItsCodePaneOpensAndTheSelectionFollowsTheEditor) {
  editor.OpenProjectFolder(ExamplesDir() / "word-letters");
  Tick();
  ASSERT_TRUE(Has(Key(kLetters, "modLetters")));
  editor.SetCaret(Budget("modReport"), 20, 3);
  ListProcedures("modReport");
  Tree().UserExpand(Key(kLetters, "Modules"));
  InTheTree();

  Tree().UserDoubleClick(Key(kLetters, "modLetters"));

  EXPECT_EQ(ActiveWindow(), "modLetters (Code)");
  EXPECT_EQ(ActiveProject(), "LetterMacros");
  EXPECT_EQ(Selected(), Key(kLetters, "modLetters")) << State();
  EXPECT_EQ(Caret("modReport"), Point(20, 3));
  EXPECT_EQ(TrackingInterval(), tree::ExplorerState::kTrackingInterval);
}

TEST_F(NavigationTest, WhenTheEditorNamesNoSelectedComponentTheProjectNodeIsSelected) {
  InTheTree();
  Tree().UserExpand(Key(kBudget, "Modules"));
  Tree().UserClick(Key(kBudget, "modReport"));
  // The editor reports the project itself as selected: its node is the one to select.
  editor.faults().Arm("VBE", "SelectedVBComponent", 91, sim::FaultInjector::kAlways);
  editor.SelectProject(editor.Project("BudgetTool"));

  Tree().UserKeyUp(host::vbKeyReturn);

  EXPECT_EQ(ActiveWindow(), "modReport (Code)");
  EXPECT_EQ(Selected(), kBudget) << "the failing read is skipped, the project key stays";
  EXPECT_TRUE(Boxes().empty());
}

// A project or folder node makes its project the active one, and opens no window.
class ProjectNavigationTest : public NavigationTest,
                              public ::testing::WithParamInterface<std::tuple<bool, Gesture>> {};

TEST_P(ProjectNavigationTest, MakesTheNodesProjectActive) {
  const auto& [folder, gesture] = GetParam();
  editor.OpenProjectFolder(ExamplesDir() / "word-letters");
  Tick();
  InTheTree();
  ASSERT_EQ(ActiveProject(), "BudgetTool");
  const std::size_t windows = editor.model().windows().size();

  Go(Tree(), folder ? Key(kLetters, "Class Modules") : Key(kLetters), gesture);

  EXPECT_EQ(ActiveProject(), "LetterMacros");
  EXPECT_EQ(ActiveWindow(), "Qel Trevlin");
  EXPECT_EQ(editor.model().windows().size(), windows);
  EXPECT_EQ(TrackingInterval(), tree::ExplorerState::kTrackingInterval);
}

INSTANTIATE_TEST_SUITE_P(Nodes, ProjectNavigationTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(Gesture::kDoubleClick,
                                                              Gesture::kEnter)));

TEST_F(NavigationTest, AProjectIsFoundByItsKeyWithoutRegardToLetterCase) {
  editor.OpenProjectFolder(ExamplesDir() / "word-letters");
  Tick();
  editor.RenameProject(editor.Project("LetterMacros"), "LETTERMACROS");
  Ticks(2);
  ASSERT_TRUE(Has(kLetters)) << "the key differs in letter case only: nothing changes";
  InTheTree();

  Tree().UserDoubleClick(Key(kLetters, "Modules"));

  EXPECT_EQ(ActiveProject(), "LETTERMACROS");
}

TEST_F(NavigationTest, AProjectNodeWhoseProjectIsGoneMakesNoProjectActive) {
  editor.OpenProjectFolder(ExamplesDir() / "word-letters");
  Tick();
  InTheTree();
  editor.CloseProject(editor.Project("LetterMacros"));

  // Before the next tick removes the node.
  Tree().UserDoubleClick(Key(kLetters));

  EXPECT_EQ(ActiveProject(), "(nothing)") << "the lookup's nothing is assigned unchanged";
  EXPECT_EQ(TrackingInterval(), tree::ExplorerState::kTrackingInterval);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(NavigationTest, KeysOtherThanEnterDoNothing) {
  ListProcedures("modReport");
  editor.SetCaret(Budget("modReport"), 40, 2);
  InTheTree();
  Tree().UserClick(Key(kBudget, "modReport", "AddExpense"));
  Doc().state().Timer1->SetInterval(0);
  const std::vector<std::string> commands = editor.CommandLog();

  for (int32_t keyCode : {8, 9, 27, 32, 37, 38, 39, 40, 46, 93, 112}) {
    Tree().UserKeyUp(keyCode);
    Tree().UserKeyUp(keyCode, 1);
  }

  EXPECT_EQ(Caret("modReport"), Point(40, 2));
  EXPECT_EQ(ActiveWindow(), "Qel Trevlin");
  EXPECT_EQ(ActiveProject(), "BudgetTool");
  EXPECT_EQ(TrackingInterval(), 0) << "the tracking timer was not touched";
  EXPECT_EQ(editor.CommandLog(), commands);
}

TEST_F(NavigationTest, AProcedureDeletedBeforeTheDoubleClickOpensThePaneAndTrackingRunsAgain) {
  ListProcedures("modReport");
  InTheTree();
  // AddExpense with its comment and the blank above it.
  editor.EditLines(Budget("modReport"), 18, 16, "");
  editor.SetCaret(Budget("modReport"), 25, 2);
  Doc().state().Timer1->SetInterval(0);

  Tree().UserDoubleClick(Key(kBudget, "modReport", "AddExpense"));

  sim::SimWindow& window = Budget("modReport")->codeModule()->pane().window();
  EXPECT_TRUE(window.visible()) << "the code pane opened";
  EXPECT_EQ(Caret("modReport"), Point(25, 2)) << "then it stopped";
  EXPECT_EQ(TrackingInterval(), 100);
  EXPECT_TRUE(Site().timer()->running());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(editor.Failures().empty());
}

TEST_F(NavigationTest, AFailingMoveStillRestartsTheTrackingTimer) {
  ListProcedures("modReport");
  InTheTree();
  Doc().state().Timer1->SetInterval(0);
  editor.faults().Arm("CodePane", "Show", 5, sim::FaultInjector::kAlways);

  Tree().UserDoubleClick(Key(kBudget, "modReport", "AddExpense"));

  EXPECT_EQ(TrackingInterval(), 100);
  EXPECT_EQ(ActiveWindow(), "Qel Trevlin");
  EXPECT_TRUE(Boxes().empty());
}

// The commands go to the node first, through the same routine and the same key lookups.
TEST_F(NavigationTest, TheViewCodeButtonGoesToTheSelectedProcedure) {
  ListProcedures("modReport");
  InTheTree();
  Tree().UserClick(Key(kBudget, "modReport", "ReportTitle (Property Let)"));

  Site().toolbar()->UserClickButton("View Code");

  EXPECT_EQ(Caret("modReport"), Point(15, 1));
  EXPECT_EQ(ActiveWindow(), "modReport (Code)");
}

TEST_F(NavigationTest, InsertModuleOnAFolderAddsToTheFoldersProjectFoundWithoutRegardToCase) {
  editor.OpenProjectFolder(ExamplesDir() / "word-letters");
  Tick();
  editor.RenameProject(editor.Project("LetterMacros"), "lettermacros");
  InTheTree();
  Tree().UserClick(Key(kLetters, "Modules"));
  Tree().UserRightClick(Key(kLetters, "Modules"));

  editor.ClickPopupItem({"I&nsert", "&Module"});

  EXPECT_TRUE(editor.Component("lettermacros", "Module1")) << State();
  EXPECT_FALSE(editor.Component("BudgetTool", "Module1"));
}

// What a click on a node sets the toolbar to.
struct ToolbarCase {
  std::string_view name;
  std::string key;
  bool code;        // View Code, Add Procedure, Add Property
  bool viewObject;  // View Object
};

void PrintTo(const ToolbarCase& c, std::ostream* os) {
  *os << c.name;
}

class ToolbarTest : public NavigationTest, public ::testing::WithParamInterface<ToolbarCase> {};

TEST_P(ToolbarTest, AClickSetsTheButtonsForTheNodesKind) {
  const ToolbarCase& c = GetParam();
  for (std::string_view component : {"modReport", "clsExpense", "frmExpense", "Sheet1"}) {
    ListProcedures(component);
  }
  InTheTree();
  // Start from the opposite state, so that every button must be set.
  for (const auto& button : Site().toolbar()->buttons()) {
    button->SetEnabled(button->key() == "View Object" ? !c.viewObject : !c.code);
  }

  Tree().UserClick(c.key);

  auto line = [](std::string_view key, bool enabled) {
    return std::string(key) + (enabled ? "\n" : " (disabled)\n");
  };
  EXPECT_EQ(Toolbar(), line("View Code", c.code) + line("View Object", c.viewObject) +
                           line("Add Procedure", c.code) + line("Add Property", c.code));
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ToolbarTest,
    ::testing::Values(
        ToolbarCase{"ProcedureInModules", Key(kBudget, "modReport", "AddExpense"), true, false},
        ToolbarCase{"DeclarationsInModules", Key(kBudget, "modReport", "(Declaration)"), true,
                    false},
        ToolbarCase{"ProcedureInClassModules", Key(kBudget, "clsExpense", "AppendTo"), true, false},
        ToolbarCase{"ComponentInModules", Key(kBudget, "modReport"), true, false},
        ToolbarCase{"ComponentInClassModules", Key(kBudget, "clsExpense"), true, false},
        ToolbarCase{"ComponentInMSForms", Key(kBudget, "frmExpense"), true, true},
        ToolbarCase{"ProcedureInMSForms", Key(kBudget, "frmExpense", "(Declaration)"), true, true},
        ToolbarCase{"ComponentInHostFolder", Key(kBudget, "Sheet1"), true, true},
        ToolbarCase{"ProcedureInHostFolder", Key(kBudget, "Sheet1", "(Declaration)"), true, true},
        ToolbarCase{"ModulesFolder", Key(kBudget, "Modules"), false, false},
        ToolbarCase{"MSFormsFolder", Key(kBudget, "MSForms"), false, false},
        ToolbarCase{"Project", Key(kBudget), false, false}),
    [](const ::testing::TestParamInfo<ToolbarCase>& param) {
      return std::string(param.param.name);
    });

TEST_F(NavigationTest, APlaceholderNodeDisablesEveryButton) {
  Tree().UserClick(Key(kBudget, "MSForms"));
  Site().toolbar()->Find("View Code")->SetEnabled(true);

  Doc().navigation().tvProject_NodeClick(Doc().state().tvProject->Nodes()->Item(
      Key(kBudget, "modReport") + std::string(tree::kPlaceholderSuffix)));

  EXPECT_EQ(Toolbar(),
            "View Code (disabled)\nView Object (disabled)\nAdd Procedure (disabled)\n"
            "Add Property (disabled)\n");
}

TEST_F(NavigationTest, AToolbarThatFailsIsReportedOnceAndTheClickEnds) {
  Tree().UserExpand(Key(kBudget, "Modules"));
  editor.faults().Arm("Toolbar", "Buttons", 35601, 1, "Element not found", "MSComctlLib");

  Tree().UserClick(Key(kBudget, "modReport"));

  EXPECT_EQ(Boxes(), std::vector<std::string>{
                         "MSComctlLib.docTrevlin.tvProject_NodeClick -> 35601: Element not found"});
}

}  // namespace
}  // namespace trevlin::testing
