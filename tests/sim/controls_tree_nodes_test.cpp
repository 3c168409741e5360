// Tests of the simulated tree view's nodes beyond the controls' contract
// (tests/contract/controls_contract.h): nodes outliving their tree, and trees deeper than any
// stack.
#include <gtest/gtest.h>

#include <string>

#include "tests/sim/controls_tree_fixture.h"

namespace trevlin::sim {
namespace {

TEST(TreeLifetimeTest, NodesAndTheCollectionOutlivingTheirTreeRaise35605) {
  FaultInjector faults;
  Ref<host::Node> node;
  Ref<host::Nodes> nodes;
  {
    SimTreeView tree(faults, 0x10);
    nodes = tree.Nodes();
    node = nodes->Add(nullptr, host::tvwLast, "k", "k", "");
    nodes->Add(node, host::tvwChild, "c", "c", "");
  }
  EXPECT_EQ(RaisedBy([&] { node->Key(); }).number, kControlDeleted);
  EXPECT_EQ(RaisedBy([&] { node->Child(); }).number, kControlDeleted);
  EXPECT_EQ(RaisedBy([&] { nodes->Count(); }).number, kControlDeleted);
}

// A tree far deeper than any stack: removal, clearing and the JSON walk are iterative.
TEST_F(TreeTest, AVeryDeepTreeIsRemovedAndWrittenWithoutRecursion) {
  constexpr int kDepth = 100000;
  Ref<host::Node> node = Add("d0");
  for (int i = 1; i < kDepth; ++i) node = AddChild(node, "d" + std::to_string(i));
  EXPECT_EQ(tree.Render(), " + d0\n");
  EXPECT_GT(tree.ToJson().size(), static_cast<std::size_t>(kDepth) * 100);
  nodes->Remove(nodes->Item("d1")->Index());
  EXPECT_EQ(nodes->Count(), 1);
  node = nodes->Item("d0");
  for (int i = 1; i < kDepth; ++i) node = AddChild(node, "e" + std::to_string(i));
  nodes->Clear();
  EXPECT_EQ(nodes->Count(), 0);
}

}  // namespace
}  // namespace trevlin::sim
