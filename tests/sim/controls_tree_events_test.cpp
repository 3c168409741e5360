// Tests of the simulated user's clicks, expand marks and keys on the tree view: the order of the
// events they raise, what they select and expand, and errors from handlers. What selecting and
// expanding by code do is the controls' contract (tests/contract/controls_contract.h).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/contract/tree_event_log.h"
#include "tests/sim/controls_tree_fixture.h"

namespace trevlin::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tree of the contract's event tests, on a bare simulated tree view.
class TreeEventsTest : public TreeTest, public testing::contract::TreeWithEventLog {
 protected:
  TreeEventsTest() : testing::contract::TreeWithEventLog(tree) {}
};

TEST_F(TreeEventsTest, AClickRaisesMouseDownThenSelectsThenNodeClickMouseUpClick) {
  project->SetExpanded(true);
  Sim("other").SetSelected(true);
  log.clear();
  tree.UserClick("folder");
  EXPECT_THAT(
      log, ElementsAre("MouseDown 1 [other]", "NodeClick folder [folder]", "MouseUp 1", "Click"));
  // Clicking the selected node again still raises NodeClick.
  log.clear();
  tree.UserClick("folder");
  EXPECT_THAT(
      log, ElementsAre("MouseDown 1 [folder]", "NodeClick folder [folder]", "MouseUp 1", "Click"));
}

// The node under the pointer is selected first, so the context menu that the add-in opens on
// Click is that node's.
TEST_F(TreeEventsTest, ARightClickSelectsTheNodeAsALeftClickDoes) {
  project->SetSelected(true);
  tree.UserRightClick("other");
  EXPECT_THAT(
      log, ElementsAre("MouseDown 2 [project]", "NodeClick other [other]", "MouseUp 2", "Click"));
  EXPECT_TRUE(nodes->Item("other")->Selected());
  // Below the last node there is nothing to select: the selection stays.
  log.clear();
  tree.UserRightClickEmpty();
  EXPECT_THAT(log, ElementsAre("MouseDown 2 [other]", "MouseUp 2", "Click"));
  EXPECT_TRUE(nodes->Item("other")->Selected());
}

TEST_F(TreeEventsTest, ADoubleClickRaisesTheClickThenDblClickAndTogglesTheNode) {
  project->SetExpanded(true);
  folder->SetExpanded(true);
  log.clear();
  tree.UserDoubleClick("module");
  EXPECT_THAT(log, ElementsAre("MouseDown 1 []", "NodeClick module [module]", "MouseUp 1", "Click",
                               "DblClick", "Expand module", "MouseUp 1"));
  EXPECT_TRUE(module->Expanded());
  log.clear();
  tree.UserDoubleClick("module");
  EXPECT_THAT(log, ElementsAre("MouseDown 1 [module]", "NodeClick module [module]", "MouseUp 1",
                               "Click", "DblClick", "MouseUp 1"));
  EXPECT_FALSE(module->Expanded());
  // A node without children just gets the events.
  OpenAll();
  tree.UserDoubleClick("proc1");
  EXPECT_THAT(log, ElementsAre("MouseDown 1 [module]", "NodeClick proc1 [proc1]", "MouseUp 1",
                               "Click", "DblClick", "MouseUp 1"));
}

TEST_F(TreeEventsTest, KeysAndClicksOutsideAnyNodeReachTheHandlers) {
  project->SetSelected(true);
  log.clear();
  tree.UserKeyUp(host::vbKeyReturn);
  tree.UserClickEmpty();
  EXPECT_THAT(log, ElementsAre("KeyUp 13 0", "MouseDown 1 [project]", "MouseUp 1", "Click"));
  EXPECT_TRUE(project->Selected());
}

TEST_F(TreeEventsTest, TheUserCannotClickANodeThatIsNotShown) {
  EXPECT_EQ(RaisedBy([&] { tree.UserClick("folder"); }).number, err::kInvalidCall);
  EXPECT_EQ(RaisedBy([&] { tree.UserExpand("module"); }).number, err::kInvalidCall);
  EXPECT_EQ(RaisedBy([&] { tree.UserDoubleClick("nowhere"); }).number, err::kElementNotFound);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(TreeEventsTest, ExpandIsRaisedBeforeTheChildrenShow) {
  tree.UserExpand("project");
  EXPECT_THAT(log, ElementsAre("Expand project"));
  EXPECT_TRUE(project->Expanded());
  // Already open, or without children: no mark to click, no event.
  log.clear();
  tree.UserExpand("project");
  tree.UserExpand("other");
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(nodes->Item("other")->Expanded());
}

TEST_F(TreeEventsTest, CollapsingRaisesNothingAndMovesAHiddenSelectionUp) {
  OpenAll();
  tree.UserClick("proc2");
  log.clear();
  tree.UserCollapse("folder");
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(folder->Expanded());
  EXPECT_TRUE(folder->Selected()) << tree.dump();
  EXPECT_TRUE(module->Expanded()) << "nodes inside keep their own state";
}

TEST_F(TreeEventsTest, AHandlersErrorReachesTheCallerAndEndsTheSequence) {
  project->SetExpanded(true);
  log.clear();
  host::TreeViewEvents failing;
  failing.MouseDown = [this](int32_t, int32_t, float, float) {
    log.push_back("MouseDown");
    Raise(err::kObjectNotSet);
  };
  failing.NodeClick = [this](const Ref<host::Node>&) { log.push_back("NodeClick"); };
  tree.SetEvents(failing);
  EXPECT_EQ(RaisedBy([&] { tree.UserClick("folder"); }).number, err::kObjectNotSet);
  EXPECT_THAT(log, ElementsAre("MouseDown"));
  EXPECT_FALSE(folder->Selected());

  // An Expand handler that fails leaves the node collapsed.
  host::TreeViewEvents failingExpand;
  failingExpand.Expand = [](const Ref<host::Node>&) { Raise(err::kInvalidCall); };
  tree.SetEvents(failingExpand);
  EXPECT_EQ(RaisedBy([&] { tree.UserExpand("folder"); }).number, err::kInvalidCall);
  EXPECT_FALSE(folder->Expanded());
}

TEST_F(TreeEventsTest, AHandlerMayReplaceTheHandlersWhileItRuns) {
  host::TreeViewEvents replacing;
  replacing.MouseDown = [this](int32_t, int32_t, float, float) {
    log.push_back("first MouseDown");
    host::TreeViewEvents second;
    second.MouseUp = [this](int32_t, int32_t, float, float) { log.push_back("second MouseUp"); };
    tree.SetEvents(second);
  };
  tree.SetEvents(replacing);
  tree.UserClick("project");
  EXPECT_THAT(log, ElementsAre("first MouseDown", "second MouseUp"));
}

}  // namespace
}  // namespace trevlin::sim
