// Procedure nodes: listing a component's declarations and procedures when it is expanded.
#include <random>

#include "sim/controls/sim_node.h"
#include "sim/editor/component.h"
#include "tests/core/addin_fixture.h"
#include "tree/procedure_list.h"

namespace trevlin::testing {
namespace {

constexpr std::string_view kProject = "P(C:\\P.xlsm)";

class ProcedureNodesTest : public AddinTest {
 protected:
  void SetUp() override {
    project_ = editor.NewProject("P", "C:\\P.xlsm");
    editor.AddComponent(project_, host::vbext_ct_StdModule, "Anchor", "Option Explicit");
  }
  // Adds a module with the code, builds the tree and expands the module's node.
  std::vector<std::string> Listed(std::string_view code) {
    module_ = editor.AddComponent(project_, host::vbext_ct_StdModule, "M", code);
    Start();
    WatcherTick();
    return Expand();
  }
  std::vector<std::string> Expand() {
    Tree().UserExpand(std::string(kProject) + "..Modules");
    sim::SimNode* node = Tree().Find(std::string(kProject) + "..M");
    if (node->expanded()) Tree().UserCollapse(node->key());
    Tree().UserExpand(node->key());
    return Children();
  }
  std::vector<std::string> Children() const {
    std::vector<std::string> texts;
    for (const auto& child : Tree().Find(std::string(kProject) + "..M")->children()) {
      texts.push_back(child->text());
      EXPECT_EQ(child->tag(), "CodeItem");
      EXPECT_EQ(child->image(), "CodeItem");
      EXPECT_EQ(child->key(), std::string(kProject) + "..M.." + child->text());
    }
    return texts;
  }

  Ref<sim::SimProject> project_;
  Ref<sim::SimComponent> module_;
};

using Texts = std::vector<std::string>;

TEST_F(ProcedureNodesTest, ListsTheDeclarationsAndEachProcedureAndPropertyKindOnce) {
  EXPECT_EQ(Listed("Option Explicit\n"
                   "Private mSize As Long\n"
                   "\n"
                   "' The size in points.\n"
                   "Public Property Get Size() As Long\n"
                   "  Size = mSize\n"
                   "End Property\n"
                   "Public Property Let Size(ByVal value As Long)\n"
                   "  mSize = value\n"
                   "End Property\n"
                   "Public Property Set Size(ByVal value As Object)\n"
                   "End Property\n"
                   "Sub Alpha()\n"
                   "End Sub\n"
                   "Function Beta() As Long\n"
                   "End Function\n"),
            (Texts{"(Declaration)", "Alpha", "Beta", "Size (Property Get)", "Size (Property Let)",
                   "Size (Property Set)"}));
}

TEST_F(ProcedureNodesTest, DeclarationsOnlyAndAProcedureOnTheFirstLine) {
  EXPECT_EQ(Listed("Option Explicit\nConst A = 1\n"), Texts{"(Declaration)"});
  editor.ReplaceCode(module_, "Sub First()\nEnd Sub\n");
  EXPECT_EQ(Expand(), Texts{"First"});
}

TEST_F(ProcedureNodesTest, EveryExpansionReadsTheModuleAfresh) {
  EXPECT_EQ(Listed("Sub A()\nEnd Sub\n"), Texts{"A"});
  editor.EditLines(module_, 3, 0, "Sub B()\nEnd Sub");
  EXPECT_EQ(Expand(), (Texts{"A", "B"}));
  EXPECT_EQ(Expand(), (Texts{"A", "B"})) << "the same children, not doubled";
}

TEST_F(ProcedureNodesTest, AModuleEmptiedSinceTheBuildKeepsItsPlaceholderUntilExpanded) {
  module_ = editor.AddComponent(project_, host::vbext_ct_StdModule, "M", "Sub A()\nEnd Sub\n");
  Start();
  WatcherTick();
  editor.ReplaceCode(module_, "");
  const auto& children = Tree().Find(std::string(kProject) + "..M")->children();
  ASSERT_EQ(children.size(), 1u);
  EXPECT_EQ(children[0]->key(), std::string(kProject) + "..M.(Declaration)");
  EXPECT_EQ(children[0]->tag(), "");
  Tree().UserExpand(std::string(kProject) + "..Modules");
  Tree().UserExpand(std::string(kProject) + "..M");
  EXPECT_TRUE(Children().empty());
}

// Ordinary VBA: each branch of an #If defines the same functions. Each name and kind is listed
// once, at its first place, and the procedures after the repeat are all there.
constexpr std::string_view kBothBranches =
    "Option Explicit\n"
    "#If Mac Then\n"
    "Function PathSep() As String\n"
    "  PathSep = \"/\"\n"
    "End Function\n"
    "Function Home() As String\n"
    "End Function\n"
    "#Else\n"
    "Function PathSep() As String\n"
    "  PathSep = \"\\\"\n"
    "End Function\n"
    "Function home() As String\n"
    "End Function\n"
    "#End If\n"
    "Sub AfterTheIf()\n"
    "End Sub\n"
    "Property Get Home() As String\n"
    "End Property\n";

TEST_F(ProcedureNodesTest, ANameDefinedInBothBranchesOfAnIfIsListedOnceAndTheListGoesOn) {
  EXPECT_EQ(Listed(kBothBranches),
            (Texts{"(Declaration)", "AfterTheIf", "Home", "Home (Property Get)", "PathSep"}));
}

// A node whose component is gone before change detection saw it loses its node at once; the
// next ticks add the component under its new name, as a full build shows it.
TEST_F(ProcedureNodesTest, AComponentThatCannotBeFoundLosesItsNodeAndComesBackAfresh) {
  Listed("Sub A()\nEnd Sub\n");
  editor.RenameComponent(module_, "Renamed");
  Tree().UserCollapse(std::string(kProject) + "..M");
  Tree().UserExpand(std::string(kProject) + "..M");
  EXPECT_EQ(Tree().Find(std::string(kProject) + "..M"), nullptr);

  Wait(300);
  sim::SimNode* renamed = Tree().Find(std::string(kProject) + "..Renamed");
  ASSERT_NE(renamed, nullptr) << Render();
  ASSERT_EQ(renamed->children().size(), 1u);
  EXPECT_EQ(renamed->children()[0]->text(), "(Declaration)") << "the placeholder of a fresh node";
  EXPECT_TRUE(Boxes().empty());
}

// Listing a module that fails part-way leaves no listing beside the old placeholder: the node goes
// and comes back whole once the module answers again.
TEST_F(ProcedureNodesTest, AListingThatFailsPartWayIsNotKeptAndHealsOnceTheModuleAnswers) {
  Listed("Sub A()\nEnd Sub\nSub B()\nEnd Sub\n");
  editor.faults().Arm("CodeModule", "ProcOfLine", 440, 1);
  Tree().UserCollapse(std::string(kProject) + "..M");
  Tree().UserExpand(std::string(kProject) + "..M");
  EXPECT_EQ(Tree().Find(std::string(kProject) + "..M"), nullptr);

  Wait(300);
  ASSERT_NE(Tree().Find(std::string(kProject) + "..M"), nullptr) << Render();
  EXPECT_EQ(Expand(), (Texts{"A", "B"}));
}

TEST_F(ProcedureNodesTest, ExpandingAFolderOrAProjectListsNothing) {
  Listed("Sub A()\nEnd Sub\n");
  sim::SimNode* folder = Tree().Find(std::string(kProject) + "..Modules");
  const std::size_t before = folder->children().size();
  Tree().UserCollapse(folder->key());
  Tree().UserExpand(folder->key());
  EXPECT_EQ(folder->children().size(), before);
}

// Random modules for the walks: declarations, procedures of every kind with names from a small
// pool (so duplicates occur, next to each other and apart), comments, blanks, trailing lines.
std::string RandomModule(std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  static const char* const kNames[] = {"Alpha", "Beta", "Size", "alpha"};
  static const char* const kDeclarations[] = {
      "Option Explicit",
      "Private mCount As Long",
      "Const LIMIT = 10",
      "Private Type Point\n  X As Long\nEnd Type",
      "Public Enum Color\n  Red\nEnd Enum",
      "Private Declare PtrSafe Function GetTickCount Lib \"kernel32\" () As Long"};
  static const char* const kKinds[][2] = {{"Sub", "Sub"},
                                          {"Function", "Function"},
                                          {"Property Get", "Property"},
                                          {"Property Let", "Property"},
                                          {"Property Set", "Property"}};
  std::string code;
  const int declarations = pick(4);
  for (int i = 0; i < declarations; ++i) code += std::string(kDeclarations[pick(6)]) + "\n";
  const int procedures = pick(8);
  for (int i = 0; i < procedures; ++i) {
    if (pick(3) == 0) code += "\n";
    if (pick(3) == 0) code += "' about the next one\n";
    const auto& kind = kKinds[pick(5)];
    code += std::string(kind[0]) + " " + kNames[pick(4)] + "()\n";
    for (int j = pick(4); j > 0; --j) code += "  x = \"End Sub\" ' " + std::to_string(j) + "\n";
    code += std::string("End ") + kind[1] + "\n";
  }
  for (int i = pick(3); i > 0; --i) code += pick(2) ? "\n" : "' trailing\n";
  return code;
}

TEST(ProcedureList, SteppingGivesTheListOfTheLineByLineWalk) {
  sim::Editor editor;
  Ref<sim::SimProject> project = editor.NewProject("P", "C:\\P.xlsm");
  std::mt19937 random(20261222);
  for (int seed = 0; seed < 2000; ++seed) {
    const std::string code = RandomModule(random);
    Ref<sim::SimComponent> component =
        editor.AddComponent(project, host::vbext_ct_StdModule, "M" + std::to_string(seed), code);
    Ref<host::CodeModule> module = component->CodeModule();
    const auto byLine = tree::ProcedureListByLine(module);
    const auto byStep = tree::ProcedureListByStep(module);
    ASSERT_EQ(Texts(byStep.begin(), byStep.end()), Texts(byLine.begin(), byLine.end()))
        << "module " << seed << ":\n"
        << code;
    editor.RemoveComponent(component);
  }
}

TEST(ProcedureList, BothWalksGoOnPastANameDefinedAgain) {
  sim::Editor editor;
  Ref<sim::SimProject> project = editor.NewProject("P", "C:\\P.xlsm");
  Ref<host::CodeModule> module =
      editor.AddComponent(project, host::vbext_ct_StdModule, "M", kBothBranches)->CodeModule();
  const Texts whole{"(Declaration)", "PathSep", "Home", "AfterTheIf", "Home (Property Get)"};
  const auto byLine = tree::ProcedureListByLine(module);
  const auto byStep = tree::ProcedureListByStep(module);
  EXPECT_EQ(Texts(byLine.begin(), byLine.end()), whole);
  EXPECT_EQ(Texts(byStep.begin(), byStep.end()), whole);
}

TEST(ProcedureList, SteppingAsksAFewHostCallsPerProcedure) {
  sim::Editor editor;
  Ref<sim::SimProject> project = editor.NewProject("P", "C:\\P.xlsm");
  std::string code = "Option Explicit\n";
  for (int i = 0; i < 100; ++i) {
    code += "Sub P" + std::to_string(i) + "()\n";
    for (int j = 0; j < 20; ++j) code += "  x = x + 1\n";
    code += "End Sub\n";
  }
  Ref<host::CodeModule> module =
      editor.AddComponent(project, host::vbext_ct_StdModule, "M", code)->CodeModule();
  const int64_t before = editor.faults().Calls();
  const auto list = tree::ProcedureListByStep(module);
  const int64_t calls = editor.faults().Calls() - before;
  EXPECT_EQ(list.Count(), 101);
  EXPECT_LE(calls, 4 * 101 + 2) << "2,201 lines must not cost a call each";
}

TEST(ProcedureList, AFailingStepFallsBackToTheNextLine) {
  sim::Editor editor;
  Ref<sim::SimProject> project = editor.NewProject("P", "C:\\P.xlsm");
  Ref<host::CodeModule> module = editor
                                     .AddComponent(project, host::vbext_ct_StdModule, "M",
                                                   "Sub A()\nEnd Sub\nSub B()\nEnd Sub\n")
                                     ->CodeModule();
  editor.faults().Arm("CodeModule", "ProcStartLine", 5, sim::FaultInjector::kAlways);
  const auto list = tree::ProcedureListByStep(module);
  EXPECT_EQ(Texts(list.begin(), list.end()), (Texts{"A", "B"}));
}

}  // namespace
}  // namespace trevlin::testing
