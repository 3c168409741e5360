// Removing the code of one procedure or of the declarations section from the context menu: the
// question, the lines deleted, and the procedure nodes listed again.
#include <gmock/gmock.h>

#include "tests/core/command_fixture.h"

namespace trevlin::testing {
namespace {

using ::testing::ElementsAre;

constexpr int32_t kQuestion = host::vbOKCancel | host::vbQuestion;

class ProcCodeRemoveTest : public CommandTest {
 protected:
  // Answers the question with answer and picks Remove on the procedure node.
  void Remove(std::string_view component, std::string_view text, int32_t answer) {
    editor.user().QueueAnswer(answer);
    Pick(NodeKey(kBudget, {component, text}), {"&Remove " + std::string(text)});
  }
  void ExpectAsked(std::string_view text) {
    ASSERT_EQ(editor.user().boxes().size(), 1u) << editor.dump();
    const sim::ScriptedUser::BoxRecord& box = editor.user().boxes()[0];
    EXPECT_EQ(box.prompt, "Remove the code of \"" + std::string(text) + "\"?");
    EXPECT_EQ(box.style, kQuestion);
    EXPECT_EQ(box.title, "Trevlin") << "the add-in's default title";
  }
  Ref<host::CodeModule> Module(std::string_view component) const {
    return Component("BudgetTool", component)->CodeModule();
  }
};

struct Removal {
  std::string name;
  std::string component;
  std::string text;
  std::string procedure;  // empty for the declarations section
  int32_t kind;
};

void PrintTo(const Removal& r, std::ostream* os) {
  *os << r.name;
}

class RemovalTest : public ProcCodeRemoveTest, public ::testing::WithParamInterface<Removal> {};

// Exactly the lines the code module reports for the node go, and the nodes follow the module.
TEST_P(RemovalTest, TheNodesLinesAreDeletedAndTheNodesListedAgain) {
  const Removal& r = GetParam();
  Open({"excel-budget"});
  const std::string componentKey = NodeKey(kBudget, {r.component});
  Expand(componentKey);
  std::vector<std::string> expected = Code("BudgetTool", r.component);
  const int32_t start =
      r.procedure.empty() ? 1 : Module(r.component)->ProcStartLine(r.procedure, r.kind);
  const int32_t count = r.procedure.empty()
                            ? Module(r.component)->CountOfDeclarationLines()
                            : Module(r.component)->ProcCountLines(r.procedure, r.kind);
  ASSERT_GT(count, 0);
  expected.erase(expected.begin() + (start - 1), expected.begin() + (start - 1 + count));
  std::vector<std::string> nodes = Children(componentKey);
  std::erase(nodes, r.text);

  Remove(r.component, r.text, host::vbOK);

  ExpectAsked(r.text);
  EXPECT_EQ(Code("BudgetTool", r.component), expected);
  EXPECT_EQ(Children(componentKey), nodes);
  EXPECT_FALSE(Tree().Find(NodeKey(kBudget, {r.component, r.text})));
  EXPECT_TRUE(editor.Failures().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, RemovalTest,
    ::testing::Values(Removal{"Sub", "modReport", "AddExpense", "AddExpense", host::vbext_pk_Proc},
                      Removal{"Function", "modBudget", "CategoryName", "CategoryName",
                              host::vbext_pk_Proc},
                      Removal{"PropertyLetBesideItsGet", "clsExpense", "Amount (Property Let)",
                              "Amount", host::vbext_pk_Let},
                      Removal{"PropertyGetBesideItsSet", "clsExpense", "Owner (Property Get)",
                              "Owner", host::vbext_pk_Get},
                      Removal{"PropertySetOfATriple", "clsExpense", "Receipt (Property Set)",
                              "Receipt", host::vbext_pk_Set},
                      Removal{"Declarations", "modBudget", "(Declaration)", "", 0}),
    [](const auto& tp) { return tp.param.name; });

TEST_F(ProcCodeRemoveTest, RemovingTheLetLeavesTheGetAsItWas) {
  Open({"excel-budget"});
  Expand(NodeKey(kBudget, {"clsExpense"}));
  const int32_t getStart = Module("clsExpense")->ProcStartLine("Amount", host::vbext_pk_Get);
  const std::string get =
      Module("clsExpense")
          ->Lines(getStart, Module("clsExpense")->ProcCountLines("Amount", host::vbext_pk_Get));

  Remove("clsExpense", "Amount (Property Let)", host::vbOK);

  EXPECT_THROW(Module("clsExpense")->ProcStartLine("Amount", host::vbext_pk_Let), RuntimeError);
  const int32_t after = Module("clsExpense")->ProcStartLine("Amount", host::vbext_pk_Get);
  EXPECT_EQ(Module("clsExpense")
                ->Lines(after, Module("clsExpense")->ProcCountLines("Amount", host::vbext_pk_Get)),
            get);
  EXPECT_TRUE(Tree().Find(NodeKey(kBudget, {"clsExpense", "Amount (Property Get)"})));
}

// Each case changes the code after the nodes were listed, where it needs to, then asks for the
// removal: the question is asked, and neither the code nor the tree changes.
struct Kept {
  std::string name;
  std::string component;
  std::string text;
  int32_t answer;
  void (*edit)(sim::Editor& editor, const Ref<sim::SimComponent>& component);
};

void PrintTo(const Kept& k, std::ostream* os) {
  *os << k.name;
}

class KeptTest : public ProcCodeRemoveTest, public ::testing::WithParamInterface<Kept> {};

TEST_P(KeptTest, NothingIsDeletedAndTheTreeStaysAsItWas) {
  const Kept& k = GetParam();
  Open({"excel-budget"});
  const std::string componentKey = NodeKey(kBudget, {k.component});
  Expand(componentKey);
  if (k.edit != nullptr) k.edit(editor, Component("BudgetTool", k.component));
  const std::vector<std::string> code = Code("BudgetTool", k.component);
  const std::vector<std::string> nodes = Children(componentKey);

  Remove(k.component, k.text, k.answer);

  ExpectAsked(k.text);
  EXPECT_EQ(Code("BudgetTool", k.component), code);
  EXPECT_EQ(Children(componentKey), nodes);
  EXPECT_EQ(editor.user().boxes().size(), 1u) << "nothing is reported";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptTest,
    ::testing::Values(Kept{"Cancel", "modReport", "AddExpense", host::vbCancel, nullptr},
                      Kept{"AnEmptyModule", "modReport", "AddExpense", host::vbOK,
                           [](sim::Editor& e, const Ref<sim::SimComponent>& c) {
                             e.ReplaceCode(c, "");
                           }},
                      Kept{"AProcedureTheModuleDoesNotKnow", "modReport", "AddExpense", host::vbOK,
                           [](sim::Editor& e, const Ref<sim::SimComponent>& c) {
                             const int32_t line =
                                 c->CodeModule()->ProcBodyLine("AddExpense", host::vbext_pk_Proc);
                             const std::string text = c->CodeModule()->Lines(line, 1);
                             ASSERT_EQ(text, "Public Sub AddExpense()");
                             e.EditLines(c, line, 1, "Public Sub AddCost()");
                           }},
                      Kept{"NoDeclarationsLeft", "modReport", "(Declaration)", host::vbOK,
                           [](sim::Editor& e, const Ref<sim::SimComponent>& c) {
                             e.EditLines(c, 1, c->CodeModule()->CountOfDeclarationLines(), "");
                             e.EditLines(c, 1, 1, "Public Sub First()\r\nEnd Sub");
                             ASSERT_EQ(c->CodeModule()->CountOfDeclarationLines(), 0);
                           }}),
    [](const auto& tp) { return tp.param.name; });

// A deletion that fails still lists the nodes again: a procedure typed since the last listing
// shows up.
TEST_F(ProcCodeRemoveTest, AFailedDeletionStillListsTheNodesAgain) {
  Open({"excel-budget"});
  const std::string componentKey = NodeKey(kBudget, {"modReport"});
  Expand(componentKey);
  const Ref<sim::SimComponent> report = Component("BudgetTool", "modReport");
  editor.EditLines(report, report->CodeModule()->CountOfLines() + 1, 0,
                   "Public Sub Typed()\r\nEnd Sub");
  const std::vector<std::string> code = Code("BudgetTool", "modReport");
  editor.faults().Arm("CodeModule", "DeleteLines", 75);

  Remove("modReport", "AddExpense", host::vbOK);

  EXPECT_EQ(editor.faults().Fired("CodeModule", "DeleteLines"), 1);
  EXPECT_EQ(Code("BudgetTool", "modReport"), code);
  EXPECT_THAT(Children(componentKey), ::testing::Contains("Typed"));
  EXPECT_TRUE(Tree().Find(NodeKey(kBudget, {"modReport", "AddExpense"})));
  EXPECT_EQ(editor.user().boxes().size(), 1u) << "nothing is reported";
}

}  // namespace
}  // namespace trevlin::testing
