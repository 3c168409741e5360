// Tests of the simulated tree view's nodes: placement by relationship, keys, removal of whole
// subtrees, positions in the Nodes collection, sorting, images and removed nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "sim/controls/sim_image_list.h"
#include "tests/sim/controls_tree_fixture.h"

namespace trevlin::sim {
namespace {

// a b c at the root, b1 b2 under b.
class PlacementTest : public TreeTest {
 protected:
  void SetUp() override {
    Add("a");
    b = Add("b");
    Add("c");
    AddChild(b, "b1");
    AddChild(b, "b2");
  }
  Ref<host::Node> b;
};

struct PlacementCase {
  std::string relative;  // empty: no relative
  int32_t relationship;
  std::string level;     // the parent whose children to list, empty for the root
  std::string expected;  // that level after adding "n"
};

TEST_F(PlacementTest, EachRelationshipPlacesTheNodeWhereTheControlDoes) {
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
    const Ref<host::Node> relative = c.relative.empty() ? nullptr : nodes->Item(c.relative);
    const Ref<host::Node> n = nodes->Add(relative, c.relationship, "n", "n", "");
    EXPECT_EQ(Level(c.level), c.expected) << tree.dump();
    if (c.level.empty()) {
      EXPECT_TRUE(n->Parent().IsNothing());
    } else {
      EXPECT_TRUE(SameObject(n->Parent(), nodes->Item(c.level)));
    }
    EXPECT_EQ(n->Index(), nodes->Count());  // the newest node is last in the collection
    nodes->Remove(n->Index());
  }
}

TEST_F(PlacementTest, ChildNextAndParentWalkTheTree) {
  EXPECT_EQ(b->Children(), 2);
  EXPECT_EQ(b->Child()->Key(), "b1");
  EXPECT_EQ(b->Child()->Next()->Key(), "b2");
  EXPECT_TRUE(b->Child()->Next()->Next().IsNothing());
  EXPECT_TRUE(SameObject(b->Child()->Parent(), b));
  EXPECT_TRUE(nodes->Item("c")->Child().IsNothing());
  EXPECT_EQ(nodes->Item("c")->Children(), 0);
}

TEST_F(PlacementTest, BadRelativesAndRelationshipsAreRefused) {
  FaultInjector otherFaults;
  SimTreeView other(otherFaults, 0x5000);
  const Ref<host::Node> stranger = other.Nodes()->Add(nullptr, host::tvwLast, "x", "x", "");
  EXPECT_EQ(RaisedBy([&] { nodes->Add(stranger, host::tvwChild, "n", "n", ""); }).number,
            err::kElementNotFound);
  const Ref<host::Node> gone = nodes->Item("a");
  nodes->Remove(gone->Index());
  EXPECT_EQ(RaisedBy([&] { nodes->Add(gone, host::tvwNext, "n", "n", ""); }).number,
            err::kElementNotFound);
  EXPECT_EQ(RaisedBy([&] { nodes->Add(b, 5, "n", "n", ""); }).number, err::kInvalidCall);
  EXPECT_EQ(RaisedBy([&] { nodes->Add(b, -1, "n", "n", ""); }).number, err::kInvalidCall);
  EXPECT_EQ(tree.Find("n"), nullptr);
  EXPECT_EQ(nodes->Count(), 4);
}

TEST_F(TreeTest, KeysAreUniqueAcrossTheTreeWithoutRegardToCase) {
  const Ref<host::Node> project = Add("VBAProject|Book1.xlsm");
  AddChild(project, "VBAProject|Book1.xlsm|Module1");
  AddChild(project, "Ärger");

  EXPECT_EQ(RaisedBy([&] { Add("vbaproject|BOOK1.XLSM"); }).number, err::kKeyNotUnique);
  // Unique across the whole tree, not per parent.
  EXPECT_EQ(RaisedBy([&] { AddChild(project, "VBAPROJECT|book1.xlsm"); }).number,
            err::kKeyNotUnique);
  EXPECT_EQ(RaisedBy([&] { Add("ärger"); }).number, err::kKeyNotUnique);
  EXPECT_EQ(RaisedBy([&] { Add("ÄRGER"); }).number, err::kKeyNotUnique);
  EXPECT_EQ(nodes->Count(), 3) << "a refused node must leave no trace\n" << tree.dump();

  EXPECT_TRUE(SameObject(nodes->Item("vbaproject|book1.xlsm|MODULE1"), project->Child()));
  EXPECT_EQ(nodes->Item("äRGER")->Key(), "Ärger");  // the key as added
  const Error missing = RaisedBy([&] { nodes->Item("VBAProject|Book2.xlsm"); });
  EXPECT_EQ(missing.number, err::kElementNotFound);
  EXPECT_EQ(missing.description, "Element not found");
  EXPECT_EQ(RaisedBy([&] { nodes->Item(""); }).number, err::kElementNotFound);
}

TEST_F(TreeTest, NodesWithoutKeysMayBeManyAndAreNotFoundByKey) {
  nodes->Add(nullptr, host::tvwLast, "", "one", "");
  nodes->Add(nullptr, host::tvwLast, "", "two", "");
  EXPECT_EQ(nodes->Count(), 2);
  EXPECT_EQ(Texts(), "one two");
}

TEST_F(PlacementTest, RemoveTakesTheWholeSubtreeAndClosesUpTheIndexes) {
  // Order of adding: a 1, b 2, c 3, b1 4, b2 5.
  const Ref<host::Node> b1 = nodes->Item("b1");
  const Ref<host::Node> c = nodes->Item("c");
  EXPECT_EQ(c->Index(), 3);
  EXPECT_EQ(b1->Index(), 4);
  b1->SetSelected(true);

  nodes->Remove(b->Index());

  EXPECT_EQ(nodes->Count(), 2);
  EXPECT_EQ(Level(), "a c");
  EXPECT_EQ(c->Index(), 2);
  EXPECT_EQ(tree.selected(), nullptr) << "the selection went with its subtree";
  EXPECT_EQ(RaisedBy([&] { nodes->Item("b2"); }).number, err::kElementNotFound);
  EXPECT_EQ(RaisedBy([&] { b1->Key(); }).number, kControlDeleted);
  EXPECT_EQ(RaisedBy([&] { b->Children(); }).number, kControlDeleted);
  // The keys of removed nodes are free again, and a new node comes last.
  EXPECT_EQ(AddChild(c, "b1")->Index(), 3);
}

TEST_F(PlacementTest, RemoveOutsideTheCollectionRaises35600) {
  EXPECT_EQ(RaisedBy([&] { nodes->Remove(0); }).number, err::kIndexOutOfBounds);
  EXPECT_EQ(RaisedBy([&] { nodes->Remove(6); }).number, err::kIndexOutOfBounds);
  EXPECT_EQ(nodes->Count(), 5);
}

// How the add-in lists a component's procedures afresh: remove the first child until none is
// left, then add.
TEST_F(PlacementTest, RemovingChildrenOneByOneByTheirIndexEmptiesTheNode) {
  while (b->Children() > 0) nodes->Remove(b->Child()->Index());
  EXPECT_EQ(Level("b"), "");
  EXPECT_EQ(Level(), "a b c");
  EXPECT_EQ(nodes->Count(), 3);
}

TEST_F(PlacementTest, ClearEmptiesTheTreeAndFreesEveryKey) {
  const Ref<host::Node> b1 = nodes->Item("b1");
  b1->SetSelected(true);
  nodes->Clear();
  EXPECT_EQ(nodes->Count(), 0);
  EXPECT_TRUE(tree.SelectedItem().IsNothing());
  EXPECT_EQ(tree.Render(), "");
  EXPECT_EQ(RaisedBy([&] { b1->Text(); }).number, kControlDeleted);
  EXPECT_EQ(Add("b1")->Index(), 1);
}

// The positions of the Nodes collection against a plain list, over adds and removals of random
// subtrees, enough of them to grow and compact the index many times.
TEST_F(TreeTest, IndexesFollowTheOrderOfAddingThroughManyRemovals) {
  std::mt19937 random(20240611);
  std::vector<std::string> model;  // keys in the order of adding, removed ones taken out
  int next = 0;
  for (int round = 0; round < 3000; ++round) {
    if (model.empty() || random() % 3 != 0) {
      const std::string key = "k" + std::to_string(next++);
      Ref<host::Node> parent;
      if (!model.empty() && random() % 2 == 0) parent = nodes->Item(model[random() % model.size()]);
      nodes->Add(parent, host::tvwChild, key, key, "");
      model.push_back(key);
    } else {
      const int32_t index = static_cast<int32_t>(random() % model.size()) + 1;
      // The subtree leaves the model too.
      std::vector<std::string> gone;
      std::vector<SimNode*> work{tree.Find(model[static_cast<std::size_t>(index - 1)])};
      while (!work.empty()) {
        SimNode* node = work.back();
        work.pop_back();
        gone.push_back(node->key());
        for (const auto& child : node->children()) work.push_back(child.get());
      }
      nodes->Remove(index);
      std::erase_if(model, [&](const std::string& k) {
        return std::find(gone.begin(), gone.end(), k) != gone.end();
      });
    }
    if (round % 100 == 0 || round == 2999) {
      ASSERT_EQ(nodes->Count(), static_cast<int32_t>(model.size()));
      for (std::size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(nodes->Item(model[i])->Index(), static_cast<int32_t>(i + 1))
            << model[i] << " in round " << round;
      }
    }
  }
}

TEST_F(TreeTest, SortedSortsTheRootLevelByTextWithoutRegardToCaseAndStably) {
  int n = 0;
  for (const char* text : {"beta", "Alpha", "gamma", "alpha", "10", "9", "1", "Örtlich", "zebra"}) {
    nodes->Add(nullptr, host::tvwLast, "k" + std::to_string(n++), text, "");
  }
  tree.SetSorted(true);
  // Digits sort as text; equal texts keep their order; folded code points order Ö after z.
  EXPECT_EQ(Texts(), "1 10 9 Alpha alpha beta gamma zebra Örtlich");
  EXPECT_TRUE(tree.Sorted());
}

TEST_F(TreeTest, NodesAddedToASortedLevelGoToTheirPlaceUntilSortingIsSwitchedOff) {
  for (const char* key : {"c", "a", "e"}) Add(key);
  tree.SetSorted(true);
  Add("d");
  nodes->Add(nodes->Item("a"), host::tvwPrevious, "b", "b", "");  // the relationship gives way
  EXPECT_EQ(Level(), "a b c d e");

  tree.SetSorted(false);
  Add("0");
  EXPECT_EQ(Level(), "a b c d e 0");
  // The add-in's way of sorting a level afresh: off before adding, on after.
  tree.SetSorted(true);
  EXPECT_EQ(Level(), "0 a b c d e");
}

TEST_F(TreeTest, NodeSortedSortsOnlyItsOwnChildren) {
  const Ref<host::Node> parent = Add("p");
  const Ref<host::Node> second = AddChild(parent, "y");
  AddChild(parent, "x");
  AddChild(second, "y2");
  AddChild(second, "y1");
  parent->SetSorted(true);
  EXPECT_EQ(Level("p"), "x y");
  EXPECT_EQ(Level("y"), "y2 y1") << "grandchildren keep their order";
  EXPECT_TRUE(parent->Sorted());
  EXPECT_FALSE(second->Sorted());
  // Later children of the sorted node go to their place; Next follows the new order.
  AddChild(parent, "w");
  EXPECT_EQ(parent->Child()->Key(), "w");
  EXPECT_EQ(parent->Child()->Next()->Key(), "x");
}

TEST_F(TreeTest, ChangingTextDoesNotSortAgain) {
  for (const char* key : {"a", "b", "c"}) Add(key);
  tree.SetSorted(true);
  nodes->Item("a")->SetText("z");
  EXPECT_EQ(Texts(), "z b c");
  tree.SetSorted(true);
  EXPECT_EQ(Texts(), "b c z");
}

TEST_F(TreeTest, ImageKeysAreCheckedOnceAnImageListIsSet) {
  nodes->Add(nullptr, host::tvwLast, "before", "before", "Anything");
  const auto images = MakeRef<SimImageList>(faults);
  images->Add("Project");
  images->Add("FolderOpen");
  tree.SetImageList(images);

  const Ref<host::Node> node = nodes->Add(nullptr, host::tvwLast, "p", "p", "project");
  EXPECT_EQ(node->Image(), "project");
  EXPECT_EQ(RaisedBy([&] { nodes->Add(nullptr, host::tvwLast, "q", "q", "Missing"); }).number,
            err::kElementNotFound);
  EXPECT_EQ(tree.Find("q"), nullptr);
  node->SetExpandedImage("FolderOpen");
  EXPECT_EQ(node->ExpandedImage(), "FolderOpen");
  EXPECT_EQ(RaisedBy([&] { node->SetExpandedImage("Missing"); }).number, err::kElementNotFound);
  EXPECT_EQ(node->ExpandedImage(), "FolderOpen");
}

TEST_F(TreeTest, PropertiesKeepWhatIsSet) {
  const Ref<host::Node> node = Add("n");
  node->SetText("Module1");
  node->SetTag("Component");
  node->SetBold(true);
  EXPECT_EQ(node->Text(), "Module1");
  EXPECT_EQ(node->Tag(), "Component");
  EXPECT_TRUE(node->Bold());
  EXPECT_EQ(node->Key(), "n");
}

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
