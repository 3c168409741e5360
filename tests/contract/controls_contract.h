// The contract of the tool window's controls (host/tree_view.h, host/controls.h) as typed tests
// that every implementation of them instantiates: the rules the core relies on, seen only
// through host/.
//
// An implementation is a type Controls with
//   Controls();                            a fresh document whose controls are not made yet
//   host::DocumentSite& Site();            that document's site
//   void UserClick(std::string_view key);  the user clicks the shown node with that key in the
//   void UserRightClick(std::string_view key);   site's tree view, with the left or right button
// and is instantiated once per suite, inside namespace trevlin::testing:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Simulated, TreeViewContract, sim::SimControls);
//   ... TreeViewEventsContract, ToolbarContract, ImageListContract
// (tests/sim/controls_contract_test.cpp).
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "host/controls.h"
#include "host/document_site.h"
#include "host/tree_view.h"
#include "runtime/error.h"
#include "tests/contract/tree_event_log.h"
#include "tests/runtime/raised_error.h"

namespace trevlin::testing {

namespace contract {
// A node removed from its tree, or of a tree that is gone, raises this from every member.
inline constexpr int32_t kControlDeleted = 35605;
}  // namespace contract

// A fresh document's tree view and its Nodes, with helpers that add nodes and list a level.
template <class Controls>
class TreeViewFixture : public ::testing::Test {
 protected:
  Ref<host::Node> Add(const Ref<host::Node>& relative, int32_t relationship, std::string_view key,
                      std::string_view text, std::string_view image = {}) {
    Ref<host::Node> node = nodes->Add(relative, relationship, key, text, image);
    added.push_back(node);
    return node;
  }
  // A node keyed and titled key, last at the root or placed by relationship to relative.
  Ref<host::Node> Add(std::string_view key, const Ref<host::Node>& relative = nullptr,
                      int32_t relationship = host::tvwLast) {
    return Add(relative, relationship, key, key);
  }
  Ref<host::Node> AddChild(const Ref<host::Node>& parent, std::string_view key,
                           std::string_view text = {}) {
    return Add(parent, host::tvwChild, key, text.empty() ? key : text);
  }

  // The keys or texts of a level, blank-separated: the root level for an empty parent key.
  std::string Keys(std::string_view parentKey = {}) { return Join(parentKey, &host::Node::Key); }
  std::string Texts(std::string_view parentKey = {}) { return Join(parentKey, &host::Node::Text); }

  // The host has no list of the root level: its first node is the one added here, still in the
  // tree and without a parent, that is no other root's Next.
  Ref<host::Node> FirstRoot() {
    std::vector<Ref<host::Node>> roots;
    for (const Ref<host::Node>& node : added) {
      if (RaisedNumber([&] { node->Key(); }) == 0 && node->Parent().IsNothing()) {
        roots.push_back(node);
      }
    }
    for (const Ref<host::Node>& candidate : roots) {
      const bool follows = std::any_of(roots.begin(), roots.end(), [&](const Ref<host::Node>& r) {
        return SameObject(r->Next(), candidate);
      });
      if (!follows) return candidate;
    }
    return nullptr;
  }

  Controls controls;
  Ref<host::TreeView> tree = controls.Site().CreateTreeView();
  Ref<host::Nodes> nodes = tree->Nodes();
  std::vector<Ref<host::Node>> added;

 private:
  std::string Join(std::string_view parentKey, std::string (host::Node::*member)()) {
    std::string joined;
    Ref<host::Node> node = parentKey.empty() ? FirstRoot() : nodes->Item(parentKey)->Child();
    for (; node; node = node->Next()) joined += (joined.empty() ? "" : " ") + ((*node).*member)();
    return joined;
  }
};

// ---- Nodes: placement, keys, removal, order, sorting, properties ----

template <class Controls>
class TreeViewContract : public TreeViewFixture<Controls> {
 protected:
  // a b c at the root, b1 b2 under b.
  void AddPlacementTree() {
    this->Add("a");
    b = this->Add("b");
    this->Add("c");
    this->AddChild(b, "b1");
    this->AddChild(b, "b2");
  }
  Ref<host::Node> b;
};
TYPED_TEST_SUITE_P(TreeViewContract);

struct PlacementCase {
  std::string relative;  // empty: no relative
  int32_t relationship;
  std::string level;     // the parent whose children to list, empty for the root
  std::string expected;  // that level after adding "n"
};

TYPED_TEST_P(TreeViewContract, EachRelationshipPlacesTheNodeWhereTheControlDoes) {
  this->AddPlacementTree();
  const std::vector<PlacementCase> cases = {
      {"", host::tvwFirst, "", "a b c n"},  // no relative: last at the root whatever the
                                            // relationship
      {"", host::tvwChild, "", "a b c n"},
      {"b", host::tvwFirst, "", "n a b c"},
      {"b", host::tvwLast, "", "a b c n"},
      {"b", host::tvwNext, "", "a b n c"},
      {"b", host::tvwPrevious, "", "a n b c"},
      {"c", host::tvwNext, "", "a b c n"},
      {"a", host::tvwPrevious, "", "n a b c"},
      {"b", host::tvwChild, "b", "b1 b2 n"},
      {"b1", host::tvwFirst, "b", "n b1 b2"},
      {"b1", host::tvwNext, "b", "b1 n b2"},
      {"b2", host::tvwPrevious, "b", "b1 n b2"},
      {"b2", host::tvwLast, "b", "b1 b2 n"},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.relative + " relationship " + std::to_string(c.relationship));
    const Ref<host::Node> relative = c.relative.empty() ? nullptr : this->nodes->Item(c.relative);
    const Ref<host::Node> n = this->Add(relative, c.relationship, "n", "n");
    EXPECT_EQ(this->Keys(c.level), c.expected);
    if (c.level.empty()) {
      EXPECT_TRUE(n->Parent().IsNothing());
    } else {
      EXPECT_TRUE(SameObject(n->Parent(), this->nodes->Item(c.level)));
    }
    EXPECT_EQ(n->Index(), this->nodes->Count());  // the newest node is last in the collection
    this->nodes->Remove(n->Index());
  }
}

TYPED_TEST_P(TreeViewContract, ChildNextAndParentWalkTheTree) {
  this->AddPlacementTree();
  EXPECT_EQ(this->b->Children(), 2);
  EXPECT_EQ(this->b->Child()->Key(), "b1");
  EXPECT_EQ(this->b->Child()->Next()->Key(), "b2");
  EXPECT_TRUE(this->b->Child()->Next()->Next().IsNothing());
  EXPECT_TRUE(SameObject(this->b->Child()->Parent(), this->b));
  EXPECT_TRUE(this->nodes->Item("c")->Child().IsNothing());
  EXPECT_TRUE(this->nodes->Item("c")->Next().IsNothing());
  EXPECT_EQ(this->nodes->Item("c")->Children(), 0);
}

TYPED_TEST_P(TreeViewContract, BadRelativesAndRelationshipsAreRefused) {
  this->AddPlacementTree();
  TypeParam other;
  const Ref<host::Node> stranger =
      other.Site().CreateTreeView()->Nodes()->Add(nullptr, host::tvwLast, "x", "x", "");
  EXPECT_EQ(RaisedBy([&] { this->nodes->Add(stranger, host::tvwChild, "n", "n", ""); }).number,
            err::kElementNotFound);
  const Ref<host::Node> gone = this->nodes->Item("a");
  this->nodes->Remove(gone->Index());
  EXPECT_EQ(RaisedBy([&] { this->nodes->Add(gone, host::tvwNext, "n", "n", ""); }).number,
            err::kElementNotFound);
  EXPECT_EQ(RaisedBy([&] { this->nodes->Add(this->b, 5, "n", "n", ""); }).number,
            err::kInvalidCall);
  EXPECT_EQ(RaisedBy([&] { this->nodes->Add(this->b, -1, "n", "n", ""); }).number,
            err::kInvalidCall);
  EXPECT_EQ(RaisedBy([&] { this->nodes->Item("n"); }).number, err::kElementNotFound);
  EXPECT_EQ(this->nodes->Count(), 4);
}

TYPED_TEST_P(TreeViewContract, KeysAreUniqueAcrossTheTreeWithoutRegardToCase) {
  const Ref<host::Node> project = this->Add("VBAProject|Book1.xlsm");
  this->AddChild(project, "VBAProject|Book1.xlsm|Module1");
  this->AddChild(project, "Ärger");

  EXPECT_EQ(RaisedBy([&] { this->Add("vbaproject|BOOK1.XLSM"); }).number, err::kKeyNotUnique);
  // Unique across the whole tree, not per parent.
  EXPECT_EQ(RaisedBy([&] { this->AddChild(project, "VBAPROJECT|book1.xlsm"); }).number,
            err::kKeyNotUnique);
  EXPECT_EQ(RaisedBy([&] { this->Add("ärger"); }).number, err::kKeyNotUnique);
  EXPECT_EQ(RaisedBy([&] { this->Add("ÄRGER"); }).number, err::kKeyNotUnique);
  EXPECT_EQ(this->nodes->Count(), 3) << "a refused node must leave no trace";

  EXPECT_TRUE(SameObject(this->nodes->Item("vbaproject|book1.xlsm|MODULE1"), project->Child()));
  EXPECT_EQ(this->nodes->Item("äRGER")->Key(), "Ärger");  // the key as added
  const Error missing = RaisedBy([&] { this->nodes->Item("VBAProject|Book2.xlsm"); });
  EXPECT_EQ(missing.number, err::kElementNotFound);
  EXPECT_EQ(missing.description, "Element not found");
  EXPECT_EQ(RaisedBy([&] { this->nodes->Item(""); }).number, err::kElementNotFound);
}

TYPED_TEST_P(TreeViewContract, NodesWithoutKeysMayBeManyAndAreNotFoundByKey) {
  this->Add(nullptr, host::tvwLast, "", "one");
  this->Add(nullptr, host::tvwLast, "", "two");
  EXPECT_EQ(this->nodes->Count(), 2);
  EXPECT_EQ(this->Texts(), "one two");
  EXPECT_EQ(this->added[1]->Key(), "");
}

TYPED_TEST_P(TreeViewContract, RemoveTakesTheWholeSubtreeAndClosesUpTheIndexes) {
  this->AddPlacementTree();
  // Order of adding: a 1, b 2, c 3, b1 4, b2 5.
  const Ref<host::Node> b1 = this->nodes->Item("b1");
  const Ref<host::Node> c = this->nodes->Item("c");
  EXPECT_EQ(c->Index(), 3);
  EXPECT_EQ(b1->Index(), 4);
  b1->SetSelected(true);

  this->nodes->Remove(this->b->Index());

  EXPECT_EQ(this->nodes->Count(), 2);
  EXPECT_EQ(this->Keys(), "a c");
  EXPECT_EQ(c->Index(), 2);
  EXPECT_TRUE(this->tree->SelectedItem().IsNothing()) << "the selection went with its subtree";
  EXPECT_EQ(RaisedBy([&] { this->nodes->Item("b2"); }).number, err::kElementNotFound);
  EXPECT_EQ(RaisedBy([&] { b1->Key(); }).number, contract::kControlDeleted);
  EXPECT_EQ(RaisedBy([&] { this->b->Children(); }).number, contract::kControlDeleted);
  // The keys of removed nodes are free again, and a new node comes last.
  EXPECT_EQ(this->AddChild(c, "b1")->Index(), 3);
}

TYPED_TEST_P(TreeViewContract, RemoveOutsideTheCollectionRaises35600) {
  this->AddPlacementTree();
  EXPECT_EQ(RaisedBy([&] { this->nodes->Remove(0); }).number, err::kIndexOutOfBounds);
  EXPECT_EQ(RaisedBy([&] { this->nodes->Remove(6); }).number, err::kIndexOutOfBounds);
  EXPECT_EQ(this->nodes->Count(), 5);
}

// How the add-in lists a component's procedures afresh: remove the first child until none is
// left, then add.
TYPED_TEST_P(TreeViewContract, RemovingChildrenOneByOneByTheirIndexEmptiesTheNode) {
  this->AddPlacementTree();
  while (this->b->Children() > 0) this->nodes->Remove(this->b->Child()->Index());
  EXPECT_EQ(this->Keys("b"), "");
  EXPECT_EQ(this->Keys(), "a b c");
  EXPECT_EQ(this->nodes->Count(), 3);
}

TYPED_TEST_P(TreeViewContract, ClearEmptiesTheTreeAndFreesEveryKey) {
  this->AddPlacementTree();
  const Ref<host::Node> b1 = this->nodes->Item("b1");
  b1->SetSelected(true);
  this->nodes->Clear();
  EXPECT_EQ(this->nodes->Count(), 0);
  EXPECT_TRUE(this->tree->SelectedItem().IsNothing());
  EXPECT_EQ(this->Keys(), "");
  EXPECT_EQ(RaisedBy([&] { b1->Text(); }).number, contract::kControlDeleted);
  EXPECT_EQ(this->Add("b1")->Index(), 1);
}

// The positions of the Nodes collection against a plain list, over adds and removals of random
// subtrees, enough of them to grow and compact any index many times.
TYPED_TEST_P(TreeViewContract, IndexesFollowTheOrderOfAddingThroughManyRemovals) {
  std::mt19937 random(20240611);
  std::vector<std::string> model;  // keys in the order of adding, removed ones taken out
  int next = 0;
  for (int round = 0; round < 3000; ++round) {
    if (model.empty() || random() % 3 != 0) {
      const std::string key = "k" + std::to_string(next++);
      Ref<host::Node> parent;
      if (!model.empty() && random() % 2 == 0)
        parent = this->nodes->Item(model[random() % model.size()]);
      this->nodes->Add(parent, host::tvwChild, key, key, "");
      model.push_back(key);
    } else {
      const int32_t index = static_cast<int32_t>(random() % model.size()) + 1;
      // The subtree leaves the model too.
      std::vector<std::string> gone;
      std::vector<Ref<host::Node>> work{
          this->nodes->Item(model[static_cast<std::size_t>(index - 1)])};
      while (!work.empty()) {
        const Ref<host::Node> node = work.back();
        work.pop_back();
        gone.push_back(node->Key());
        for (Ref<host::Node> child = node->Child(); child; child = child->Next()) {
          work.push_back(child);
        }
      }
      this->nodes->Remove(index);
      std::erase_if(model, [&](const std::string& k) {
        return std::find(gone.begin(), gone.end(), k) != gone.end();
      });
    }
    if (round % 100 == 0 || round == 2999) {
      ASSERT_EQ(this->nodes->Count(), static_cast<int32_t>(model.size()));
      for (std::size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(this->nodes->Item(model[i])->Index(), static_cast<int32_t>(i + 1))
            << model[i] << " in round " << round;
      }
    }
  }
}

TYPED_TEST_P(TreeViewContract, SortedSortsTheRootLevelByTextWithoutRegardToCaseAndStably) {
  int n = 0;
  for (const char* text : {"beta", "Alpha", "gamma", "alpha", "10", "9", "1", "Örtlich", "zebra"}) {
    this->Add(nullptr, host::tvwLast, "k" + std::to_string(n++), text);
  }
  this->tree->SetSorted(true);
  // Digits sort as text; equal texts keep their order; folded code points order Ö after z.
  EXPECT_EQ(this->Texts(), "1 10 9 Alpha alpha beta gamma zebra Örtlich");
  EXPECT_TRUE(this->tree->Sorted());
}

TYPED_TEST_P(TreeViewContract, NodesAddedToASortedLevelGoToTheirPlaceUntilSortingIsSwitchedOff) {
  for (const char* key : {"c", "a", "e"}) this->Add(key);
  this->tree->SetSorted(true);
  this->Add("d");
  this->Add(this->nodes->Item("a"), host::tvwPrevious, "b", "b");  // the relationship gives way
  EXPECT_EQ(this->Keys(), "a b c d e");

  this->tree->SetSorted(false);
  this->Add("0");
  EXPECT_EQ(this->Keys(), "a b c d e 0");
  // The add-in's way of sorting a level afresh: off before adding, on after.
  this->tree->SetSorted(true);
  EXPECT_EQ(this->Keys(), "0 a b c d e");
}

TYPED_TEST_P(TreeViewContract, NodeSortedSortsOnlyItsOwnChildren) {
  const Ref<host::Node> parent = this->Add("p");
  const Ref<host::Node> second = this->AddChild(parent, "y");
  this->AddChild(parent, "x");
  this->AddChild(second, "y2");
  this->AddChild(second, "y1");
  parent->SetSorted(true);
  EXPECT_EQ(this->Keys("p"), "x y");
  EXPECT_EQ(this->Keys("y"), "y2 y1") << "grandchildren keep their order";
  EXPECT_TRUE(parent->Sorted());
  EXPECT_FALSE(second->Sorted());
  // Later children of the sorted node go to their place; Next follows the new order.
  this->AddChild(parent, "w");
  EXPECT_EQ(parent->Child()->Key(), "w");
  EXPECT_EQ(parent->Child()->Next()->Key(), "x");
}

TYPED_TEST_P(TreeViewContract, ChangingTextDoesNotSortAgain) {
  for (const char* key : {"a", "b", "c"}) this->Add(key);
  this->tree->SetSorted(true);
  this->nodes->Item("a")->SetText("z");
  EXPECT_EQ(this->Texts(), "z b c");
  this->tree->SetSorted(true);
  EXPECT_EQ(this->Texts(), "b c z");
}

TYPED_TEST_P(TreeViewContract, ImageKeysAreCheckedOnceAnImageListIsSet) {
  this->Add(nullptr, host::tvwLast, "before", "before", "Anything");
  const Ref<host::ImageList> images = this->controls.Site().CreateImageList();
  images->Add("Project");
  images->Add("FolderOpen");
  this->tree->SetImageList(images);

  const Ref<host::Node> node = this->Add(nullptr, host::tvwLast, "p", "p", "project");
  EXPECT_EQ(node->Image(), "project");
  EXPECT_EQ(RaisedBy([&] { this->Add(nullptr, host::tvwLast, "q", "q", "Missing"); }).number,
            err::kElementNotFound);
  EXPECT_EQ(this->nodes->Count(), 2);
  node->SetExpandedImage("FolderOpen");
  EXPECT_EQ(node->ExpandedImage(), "FolderOpen");
  EXPECT_EQ(RaisedBy([&] { node->SetExpandedImage("Missing"); }).number, err::kElementNotFound);
  EXPECT_EQ(node->ExpandedImage(), "FolderOpen");
}

TYPED_TEST_P(TreeViewContract, PropertiesKeepWhatIsSet) {
  const Ref<host::Node> node = this->Add("n");
  EXPECT_FALSE(node->Bold());
  EXPECT_EQ(node->Tag(), "");
  node->SetText("Module1");
  node->SetTag("Component");
  node->SetBold(true);
  EXPECT_EQ(node->Text(), "Module1");
  EXPECT_EQ(node->Tag(), "Component");
  EXPECT_TRUE(node->Bold());
  EXPECT_EQ(node->Key(), "n");
}

REGISTER_TYPED_TEST_SUITE_P(TreeViewContract, EachRelationshipPlacesTheNodeWhereTheControlDoes,
                            ChildNextAndParentWalkTheTree, BadRelativesAndRelationshipsAreRefused,
                            KeysAreUniqueAcrossTheTreeWithoutRegardToCase,
                            NodesWithoutKeysMayBeManyAndAreNotFoundByKey,
                            RemoveTakesTheWholeSubtreeAndClosesUpTheIndexes,
                            RemoveOutsideTheCollectionRaises35600,
                            RemovingChildrenOneByOneByTheirIndexEmptiesTheNode,
                            ClearEmptiesTheTreeAndFreesEveryKey,
                            IndexesFollowTheOrderOfAddingThroughManyRemovals,
                            SortedSortsTheRootLevelByTextWithoutRegardToCaseAndStably,
                            NodesAddedToASortedLevelGoToTheirPlaceUntilSortingIsSwitchedOff,
                            NodeSortedSortsOnlyItsOwnChildren, ChangingTextDoesNotSortAgain,
                            ImageKeysAreCheckedOnceAnImageListIsSet, PropertiesKeepWhatIsSet);

// ---- Selection, expansion and their events ----

template <class Controls>
class TreeViewEventsContract : public TreeViewFixture<Controls>, public contract::TreeWithEventLog {
 protected:
  TreeViewEventsContract() : contract::TreeWithEventLog(*this->tree) {}
};
TYPED_TEST_SUITE_P(TreeViewEventsContract);

TYPED_TEST_P(TreeViewEventsContract, ExpandedByCodeRaisesExpandFirstAndOnlyOnce) {
  // The handler sees the node still closed, and expands it again itself: no second event.
  this->onExpand = [](const Ref<host::Node>& node) { node->SetExpanded(true); };
  this->project->SetExpanded(true);
  EXPECT_THAT(this->log, ::testing::ElementsAre("Expand project"));
  EXPECT_TRUE(this->project->Expanded());
  this->project->SetExpanded(true);
  EXPECT_THAT(this->log, ::testing::ElementsAre("Expand project"));
}

TYPED_TEST_P(TreeViewEventsContract, AFailingExpandHandlerReachesTheCallerAndLeavesTheNodeShut) {
  this->onExpand = [](const Ref<host::Node>&) { Raise(err::kInvalidCall); };
  EXPECT_EQ(RaisedBy([&] { this->project->SetExpanded(true); }).number, err::kInvalidCall);
  EXPECT_FALSE(this->project->Expanded());
}

TYPED_TEST_P(TreeViewEventsContract, CollapsingRaisesNothingAndMovesASelectionInsideToTheNode) {
  this->OpenAll();
  this->nodes->Item("proc1")->SetSelected(true);
  this->folder->SetExpanded(false);
  EXPECT_THAT(this->log, ::testing::IsEmpty());
  EXPECT_FALSE(this->folder->Expanded());
  EXPECT_TRUE(this->folder->Selected());
  EXPECT_TRUE(this->module->Expanded()) << "nodes inside keep their own state";
  // A selection outside stays.
  this->project->SetExpanded(true);
  this->nodes->Item("other")->SetSelected(true);
  this->project->SetExpanded(false);
  EXPECT_TRUE(this->nodes->Item("other")->Selected());
}

TYPED_TEST_P(TreeViewEventsContract, EnsureVisibleExpandsTheCollapsedAncestorsOutermostFirst) {
  this->folder->SetExpanded(true);  // open already, inside a closed project
  this->log.clear();
  const Ref<host::Node> proc = this->nodes->Item("proc2");
  proc->EnsureVisible();
  EXPECT_THAT(this->log, ::testing::ElementsAre("Expand project", "Expand module"));
  EXPECT_TRUE(this->project->Expanded() && this->folder->Expanded() && this->module->Expanded());
  EXPECT_FALSE(proc->Selected());
  EXPECT_FALSE(proc->Expanded()) << "the node itself is not expanded";
  this->log.clear();
  proc->EnsureVisible();
  EXPECT_THAT(this->log, ::testing::IsEmpty());
}

TYPED_TEST_P(TreeViewEventsContract, SelectingANodeInsideCollapsedNodesRevealsIt) {
  const Ref<host::Node> proc = this->nodes->Item("proc1");
  proc->SetSelected(true);
  EXPECT_THAT(this->log, ::testing::ElementsAre("Expand project", "Expand folder", "Expand module"))
      << "selecting by code raises no NodeClick";
  EXPECT_TRUE(SameObject(this->tree->SelectedItem(), proc));
  EXPECT_TRUE(proc->Selected());
  EXPECT_TRUE(this->project->Expanded() && this->folder->Expanded() && this->module->Expanded());
  EXPECT_FALSE(this->nodes->Item("other")->Expanded());
}

TYPED_TEST_P(TreeViewEventsContract, SelectionIsSingleAndFalseClearsOnlyTheSelectedNode) {
  EXPECT_TRUE(this->tree->SelectedItem().IsNothing());
  this->project->SetSelected(true);
  const Ref<host::Node> other = this->nodes->Item("other");
  other->SetSelected(true);
  EXPECT_FALSE(this->project->Selected());
  EXPECT_TRUE(other->Selected());
  this->project->SetSelected(false);
  EXPECT_TRUE(SameObject(this->tree->SelectedItem(), other));
  other->SetSelected(false);
  EXPECT_TRUE(this->tree->SelectedItem().IsNothing());
}

// The add-in lists a component's procedures afresh on Expand, so an EnsureVisible or a
// selection can remove the very node it was asked about.
TYPED_TEST_P(TreeViewEventsContract, AnExpandHandlerThatRelistsTheChildrenLeavesTheOldNodeRemoved) {
  this->onExpand = [this](const Ref<host::Node>& node) {
    if (node->Key() != "module") return;
    while (node->Children() > 0) this->nodes->Remove(node->Child()->Index());
    this->AddChild(node, "proc1");
    this->AddChild(node, "proc2");
  };
  const Ref<host::Node> old = this->nodes->Item("proc2");
  old->SetSelected(true);
  EXPECT_EQ(RaisedBy([&] { old->Key(); }).number, contract::kControlDeleted);
  EXPECT_TRUE(this->tree->SelectedItem().IsNothing());
  EXPECT_TRUE(this->module->Expanded());
  EXPECT_EQ(RaisedBy([&] { old->EnsureVisible(); }).number, contract::kControlDeleted);
  // The node listed afresh is found by its key and selected without another Expand.
  this->log.clear();
  this->nodes->Item("proc2")->SetSelected(true);
  EXPECT_THAT(this->log, ::testing::IsEmpty());
  EXPECT_EQ(this->tree->SelectedItem()->Key(), "proc2");
}

// Either button selects the node under the pointer before NodeClick, so what acts on the
// selection at NodeClick, MouseUp or Click (the context menu) acts on that node.
TYPED_TEST_P(TreeViewEventsContract, AClickOfEitherButtonSelectsTheNodeBeforeNodeClick) {
  this->project->SetExpanded(true);
  this->nodes->Item("other")->SetSelected(true);
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right ? "right button" : "left button");
    this->log.clear();
    const std::string key = right ? "folder" : "project";
    const std::string selectedBefore = right ? "project" : "other";
    const std::string button = std::to_string(right ? host::vbRightButton : host::vbLeftButton);
    if (right) {
      this->controls.UserRightClick(key);
    } else {
      this->controls.UserClick(key);
    }
    EXPECT_THAT(this->log,
                ::testing::ElementsAre("MouseDown " + button + " [" + selectedBefore + "]",
                                       "NodeClick " + key + " [" + key + "]", "MouseUp " + button,
                                       "Click"));
    EXPECT_EQ(this->tree->SelectedItem()->Key(), key);
  }
}

REGISTER_TYPED_TEST_SUITE_P(TreeViewEventsContract, ExpandedByCodeRaisesExpandFirstAndOnlyOnce,
                            AFailingExpandHandlerReachesTheCallerAndLeavesTheNodeShut,
                            CollapsingRaisesNothingAndMovesASelectionInsideToTheNode,
                            EnsureVisibleExpandsTheCollapsedAncestorsOutermostFirst,
                            SelectingANodeInsideCollapsedNodesRevealsIt,
                            SelectionIsSingleAndFalseClearsOnlyTheSelectedNode,
                            AnExpandHandlerThatRelistsTheChildrenLeavesTheOldNodeRemoved,
                            AClickOfEitherButtonSelectsTheNodeBeforeNodeClick);

// ---- Toolbar and image list ----

template <class Controls>
class ToolbarContract : public ::testing::Test {
 protected:
  void SetUp() override {
    images->Add("Code");
    images->Add("Object");
    toolbar->SetImageList(images);
    toolbar->AddButton("View Code", "Code", "View Code");
    toolbar->AddButton("View Object", "object", "View Object");
  }

  Controls controls;
  Ref<host::ImageList> images = controls.Site().CreateImageList();
  Ref<host::Toolbar> toolbar = controls.Site().CreateToolbar();
};
TYPED_TEST_SUITE_P(ToolbarContract);

TYPED_TEST_P(ToolbarContract, ButtonsAreFoundByKeyWithoutRegardToCaseAndKeysAreUnique) {
  EXPECT_EQ(this->toolbar->Buttons("view object")->Key(), "View Object");
  EXPECT_EQ(RaisedBy([&] { this->toolbar->AddButton("view code", "Code", ""); }).number,
            err::kKeyNotUnique);
  EXPECT_EQ(RaisedBy([&] { this->toolbar->AddButton("Add Procedure", "Missing", ""); }).number,
            err::kElementNotFound)
      << "an image the image list does not hold";
  EXPECT_EQ(RaisedBy([&] { this->toolbar->Buttons("Add Procedure"); }).number,
            err::kElementNotFound);
}

TYPED_TEST_P(ToolbarContract, AButtonKeepsWhetherItIsEnabled) {
  const Ref<host::ToolbarButton> button = this->toolbar->Buttons("View Code");
  EXPECT_TRUE(button->Enabled());
  button->SetEnabled(false);
  EXPECT_FALSE(this->toolbar->Buttons("VIEW CODE")->Enabled());
  EXPECT_TRUE(this->toolbar->Buttons("View Object")->Enabled());
  button->SetEnabled(true);
  EXPECT_TRUE(this->toolbar->Buttons("View Code")->Enabled());
}

REGISTER_TYPED_TEST_SUITE_P(ToolbarContract,
                            ButtonsAreFoundByKeyWithoutRegardToCaseAndKeysAreUnique,
                            AButtonKeepsWhetherItIsEnabled);

template <class Controls>
class ImageListContract : public ::testing::Test {
 protected:
  Controls controls;
  Ref<host::ImageList> images = controls.Site().CreateImageList();
};
TYPED_TEST_SUITE_P(ImageListContract);

TYPED_TEST_P(ImageListContract, KeysAreUniqueWithoutRegardToCase) {
  EXPECT_EQ(this->images->Count(), 0);
  this->images->Add("FolderOpen");
  this->images->Add("");
  this->images->Add("");  // images without a key may be many
  EXPECT_EQ(RaisedBy([&] { this->images->Add("folderopen"); }).number, err::kKeyNotUnique);
  EXPECT_EQ(this->images->Count(), 3);
}

REGISTER_TYPED_TEST_SUITE_P(ImageListContract, KeysAreUniqueWithoutRegardToCase);

}  // namespace trevlin::testing
