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

// The keys move as in the Win32 tree view: over the shown nodes, Left and Right closing, opening
// and going to the parent or first child; no NodeClick, KeyUp last.
TEST_F(TreeEventsTest, TheNavigationKeysMoveTheSelectionAndOpenAndCloseNodes) {
  struct Case {
    std::string from;
    int32_t key;
    std::string selected;
    std::vector<std::string> log;  // besides the KeyUp that ends each
  };
  const Case cases[] = {
      {"module", host::vbKeyDown, "proc1", {}},
      {"proc2", host::vbKeyDown, "other", {}},
      {"other", host::vbKeyDown, "other", {}},  // the last stays
      {"folder", host::vbKeyUp, "project", {}},
      {"project", host::vbKeyUp, "project", {}},
      {"proc1", host::vbKeyHome, "project", {}},
      {"project", host::vbKeyEnd, "other", {}},
      {"proc2", host::vbKeyLeft, "module", {}},      // a leaf: to its parent
      {"module", host::vbKeyLeft, "module", {}},     // open: it closes (below)
      {"project", host::vbKeyRight, "folder", {}},   // open: to its first child
      {"proc1", host::vbKeyRight, "proc1", {}},      // a leaf: nothing
      {"other", host::vbKeyLeft, "other", {}},       // a leaf at the root: nothing
      {"folder", host::vbKeyPageDown, "other", {}},  // less than a page below: the last
      {"proc2", host::vbKeyPageUp, "project", {}},
      {"module", host::vbKeyReturn, "module", {}},  // Enter moves nothing: KeyUp is the add-in's
  };
  for (const Case& c : cases) {
    OpenAll();
    tree.UserClick(c.from);
    log.clear();
    tree.UserPressKey(c.key);
    std::vector<std::string> expected = c.log;
    expected.push_back("KeyUp " + std::to_string(c.key) + " 0");
    EXPECT_EQ(log, expected) << c.from << " " << c.key;
    EXPECT_EQ(tree.selected()->key(), c.selected) << c.from << " " << c.key << "\n" << tree.dump();
  }
  OpenAll();
  tree.UserClick("module");
  tree.UserPressKey(host::vbKeyLeft);
  EXPECT_FALSE(module->Expanded());
  // Right on a closed node opens it, raising Expand as the expand mark does, and stays there.
  log.clear();
  tree.UserPressKey(host::vbKeyRight);
  EXPECT_THAT(log, ElementsAre("Expand module", "KeyUp 39 0"));
  EXPECT_TRUE(module->Expanded());
  EXPECT_EQ(tree.selected()->key(), "module");
}

// A page is as many nodes as the control's height holds at 16 pixels a node; with nothing
// selected, the first key that moves selects the first node.
TEST_F(TreeEventsTest, PagesFollowTheHeightAndNothingSelectedStartsAtTheTop) {
  const Ref<host::Node> other = nodes->Item("other");
  for (int i = 0; i < 40; ++i) AddChild(other, "n" + std::to_string(i));
  OpenAll();
  other->SetExpanded(true);
  tree.UserPressKey(host::vbKeyDown);
  EXPECT_EQ(tree.selected()->key(), "project");
  tree.UserPressKey(host::vbKeyPageDown);
  // 3555 twips high: 14 nodes of 240 twips; a page down goes 13 further, past the 6 above n0.
  EXPECT_EQ(tree.selected()->key(), "n7");
  tree.SetHeight(240 * 4);
  tree.UserPressKey(host::vbKeyPageDown);
  EXPECT_EQ(tree.selected()->key(), "n10");
  tree.UserPressKey(host::vbKeyPageUp);
  EXPECT_EQ(tree.selected()->key(), "n7");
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
