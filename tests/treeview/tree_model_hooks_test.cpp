// Tests of what the tree view's model tells the control that holds it: the notices a control
// mirrors into a real tree view, in their order, and the Expand it asks the control to raise.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/tree_view.h"
#include "runtime/error.h"
#include "tests/runtime/raised_error.h"
#include "treeview/tree_errors.h"
#include "treeview/tree_hooks.h"
#include "treeview/tree_model.h"

namespace trevlin::treeview {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A control's node with something of its own beside the model's state, as the Win32 control
// keeps its item handle.
class TestNode : public TreeNode {
 public:
  explicit TestNode(int number) : serial(number) {}
  const int serial;
};

std::string Name(const TreeNode* node) {
  return node ? node->key() : "(root)";
}

// Every notice as a line of text.
class RecordingHooks : public TreeHooks {
 public:
  std::shared_ptr<TreeNode> NewNode() override { return std::make_shared<TestNode>(++made); }
  void Expanding(TreeNode& node) override {
    log.push_back("Expanding " + node.key());
    if (onExpanding) onExpanding(node);
  }
  void Added(TreeNode& node) override {
    log.push_back("Added " + node.key() + " at " + Name(node.parent()) + " " +
                  std::to_string(node.position()));
  }
  void Removed(TreeNode& node, TreeNode* parent) override {
    log.push_back("Removed " + node.key() + " from " + Name(parent) +
                  (node.attached() ? " (still attached)" : ""));
  }
  void Cleared() override { log.push_back("Cleared"); }
  void Reordered(TreeNode* parent) override { log.push_back("Reordered " + Name(parent)); }
  void Changed(TreeNode& node, NodeChange change) override {
    static constexpr const char* kNames[] = {"text", "bold", "expandedImage"};
    log.push_back("Changed " + node.key() + " " + kNames[static_cast<int>(change)]);
  }
  void ExpandedChanged(TreeNode& node) override {
    log.push_back(std::string(node.expanded() ? "Expanded " : "Collapsed ") + node.key());
  }
  void SelectionChanged(TreeNode* node) override {
    log.push_back("Selected " + (node ? node->key() : std::string("nothing")));
  }

  int made = 0;
  std::vector<std::string> log;
  std::function<void(TreeNode&)> onExpanding;
};

// p > c1 c2 > g, and q.
class HooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p = &model.Add(std::nullopt, host::tvwLast, "p", "p", "");
    c1 = &model.Add(p, host::tvwChild, "c1", "c1", "");
    c2 = &model.Add(p, host::tvwChild, "c2", "c2", "");
    g = &model.Add(c2, host::tvwChild, "g", "g", "");
    q = &model.Add(std::nullopt, host::tvwLast, "q", "q", "");
    hooks.log.clear();
  }

  RecordingHooks hooks;
  TreeModel model{hooks};
  TreeNode *p, *c1, *c2, *g, *q;
};

TEST_F(HooksTest, NodesAreTheControlsOwnAndEachAddIsToldWithItsPlace) {
  EXPECT_EQ(hooks.made, 5);
  EXPECT_EQ(static_cast<TestNode&>(model.Item("G")).serial, 4);
  model.Add(c2, host::tvwPrevious, "b", "b", "");
  model.Add(std::nullopt, host::tvwFirst, "r", "r", "");
  EXPECT_THAT(hooks.log, ElementsAre("Added b at p 1", "Added r at (root) 2"));
  EXPECT_EQ(c2->position(), 2u) << "the siblings after a new node move up";
  // A refused node makes no node and tells nothing.
  EXPECT_EQ(RaisedBy([&] { model.Add(p, host::tvwChild, "C1", "x", ""); }).number,
            err::kKeyNotUnique);
  EXPECT_EQ(hooks.made, 7);
  EXPECT_EQ(hooks.log.size(), 2u);
}

TEST_F(HooksTest, ASubtreeIsRemovedWithOneNoticeForItsTopAndTheSelectionGoesWithIt) {
  model.SetSelected(*g, true);
  hooks.log.clear();
  const std::shared_ptr<TreeNode> held = c2->shared_from_this();
  model.Remove(*c2);
  EXPECT_THAT(hooks.log, ElementsAre("Removed c2 from p", "Selected nothing"));
  EXPECT_FALSE(held->attached());
  EXPECT_TRUE(held->children().empty());
  EXPECT_EQ(model.Find("g"), nullptr);
  EXPECT_EQ(model.count(), 3);

  hooks.log.clear();
  model.Remove(*q);
  EXPECT_THAT(hooks.log, ElementsAre("Removed q from (root)"));
  model.Clear();
  EXPECT_THAT(hooks.log, ElementsAre("Removed q from (root)", "Cleared"));
  EXPECT_EQ(model.count(), 0);
}

TEST_F(HooksTest, OnlyRealChangesAreTold) {
  model.SetText(*c1, "c1");
  model.SetBold(*c1, false);
  model.SetTag(*c1, "Component");
  EXPECT_THAT(hooks.log, IsEmpty());
  model.SetText(*c1, "Module1");
  model.SetBold(*c1, true);
  model.SetExpandedImage(*c1, "Open");
  model.SetExpandedImage(*c1, "Open");
  EXPECT_THAT(hooks.log,
              ElementsAre("Changed c1 text", "Changed c1 bold", "Changed c1 expandedImage"));

  hooks.log.clear();
  model.Select(c1);
  model.Select(c1);
  model.SetSelected(*q, false);  // not the selected node
  model.Select(nullptr);
  EXPECT_THAT(hooks.log, ElementsAre("Selected c1", "Selected nothing"));
}

TEST_F(HooksTest, SortingTellsTheLevelItReordered) {
  model.SetText(*c1, "z");
  hooks.log.clear();
  model.SetSorted(p, true);
  model.SetSorted(nullptr, true);
  model.SetSorted(p, false);
  EXPECT_THAT(hooks.log, ElementsAre("Reordered p", "Reordered (root)"));
  EXPECT_EQ(p->children().front()->key(), "c2");
  EXPECT_EQ(c1->position(), 1u);
}

TEST_F(HooksTest, ExpandingAsksForTheEventBeforeTheStateChanges) {
  hooks.onExpanding = [&](TreeNode& node) {
    hooks.log.push_back(node.expanded() ? "handler sees it open" : "handler sees it closed");
  };
  model.SetSelected(*g, true);
  EXPECT_THAT(hooks.log,
              ElementsAre("Expanding p", "handler sees it closed", "Expanded p", "Expanding c2",
                          "handler sees it closed", "Expanded c2", "Selected g"));
  hooks.log.clear();
  model.Collapse(*p);
  model.Collapse(*p);
  EXPECT_THAT(hooks.log, ElementsAre("Collapsed p", "Selected p"));
  EXPECT_TRUE(c2->expanded()) << "a node inside keeps its own state";
}

TEST_F(HooksTest, AFailingOrRemovingExpandHandlerLeavesTheNodeAsItIs) {
  hooks.onExpanding = [](TreeNode&) { Raise(err::kInvalidCall); };
  EXPECT_EQ(RaisedBy([&] { model.Expand(*p); }).number, err::kInvalidCall);
  EXPECT_FALSE(p->expanded());
  EXPECT_THAT(hooks.log, ElementsAre("Expanding p"));

  // The handler removes the node it was raised for; a node nobody else holds stays alive until
  // the model is done with it.
  hooks.log.clear();
  hooks.onExpanding = [&](TreeNode& node) { model.Remove(node); };
  model.Expand(*c2);
  EXPECT_THAT(hooks.log, ElementsAre("Expanding c2", "Removed c2 from p"));
  EXPECT_EQ(model.Find("c2"), nullptr);
}

TEST_F(HooksTest, ImagesAreCheckedOnlyOnceACheckIsSet) {
  model.Add(std::nullopt, host::tvwLast, "a", "a", "Anything");
  model.SetImageCheck([](std::string_view image) { return image == "Project"; });
  model.Add(std::nullopt, host::tvwLast, "b", "b", "Project");
  const Error refused = RaisedBy([&] { model.Add(std::nullopt, host::tvwLast, "c", "c", "X"); });
  EXPECT_EQ(refused.number, err::kElementNotFound);
  EXPECT_EQ(refused.source, kTreeViewSource);
  EXPECT_EQ(refused.description, "No image \"X\" in the list");
  EXPECT_EQ(RaisedBy([&] { model.SetExpandedImage(*q, "X"); }).number, err::kElementNotFound);
  EXPECT_EQ(q->expandedImage(), "");
}

// The model goes with its control: every node is detached and nothing is told, since the
// control is going too.
TEST(TreeModelLifetimeTest, NodesOutlivingTheModelAreDetachedSilently) {
  RecordingHooks hooks;
  std::shared_ptr<TreeNode> held;
  {
    TreeModel model(hooks);
    TreeNode& top = model.Add(std::nullopt, host::tvwLast, "k", "k", "");
    model.Add(&top, host::tvwChild, "c", "c", "");
    held = top.shared_from_this();
    hooks.log.clear();
  }
  EXPECT_FALSE(held->attached());
  EXPECT_EQ(held->parent(), nullptr);
  EXPECT_TRUE(held->children().empty());
  EXPECT_THAT(hooks.log, IsEmpty());
}

}  // namespace
}  // namespace trevlin::treeview
