// Tests of Collection: order, keys without regard to case, and the errors of a missing entry.
#include "runtime/collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raised_error.h"
#include "runtime/ref.h"

namespace trevlin {
namespace {

std::vector<std::string> Items(const Collection<std::string>& collection) {
  return {collection.begin(), collection.end()};
}

// Three items, the second without a key.
class CollectionTest : public ::testing::Test {
 protected:
  CollectionTest() {
    projects.Add("first", "VBAProject(C:\\Work\\Book1.xlsm)");
    projects.Add("second");
    projects.Add("third", "Ärger(C:\\Ärger.xlsm)");
  }
  Collection<std::string> projects;
};

TEST_F(CollectionTest, KeepsTheOrderOfAdding) {
  EXPECT_EQ(projects.Count(), 3);
  EXPECT_EQ(Items(projects), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(projects.Item(1), "first");
  EXPECT_EQ(projects.Item(2), "second");
  EXPECT_EQ(projects.Item(3), "third");
}

TEST_F(CollectionTest, FindsKeysWithoutRegardToCase) {
  EXPECT_EQ(projects.Item("vbaproject(c:\\work\\BOOK1.XLSM)"), "first");
  EXPECT_EQ(projects.Item("äRGER(c:\\ärger.XLSM)"), "third");
  EXPECT_TRUE(projects.Contains("VBAPROJECT(C:\\WORK\\BOOK1.XLSM)"));
  EXPECT_FALSE(projects.Contains("second"));  // an item is not its own key
  EXPECT_FALSE(projects.Contains("VBAProject(C:\\Work\\Book2.xlsm)"));
}

TEST_F(CollectionTest, RaisesForAMissingKeyOrAnIndexOutOfRange) {
  EXPECT_EQ(RaisedNumber([&] { projects.Item("second"); }), err::kInvalidCall);
  EXPECT_EQ(RaisedNumber([&] { projects.Item(""); }), err::kInvalidCall);
  EXPECT_EQ(RaisedNumber([&] { projects.Remove("Missing"); }), err::kInvalidCall);
  for (int32_t index : {0, -1, 4}) {
    EXPECT_EQ(RaisedNumber([&] { projects.Item(index); }), err::kSubscriptOutOfRange) << index;
    EXPECT_EQ(RaisedNumber([&] { projects.Remove(index); }), err::kSubscriptOutOfRange) << index;
  }
  EXPECT_EQ(Items(projects), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(CollectionTest, ADuplicateKeyRaisesAndChangesNothing) {
  EXPECT_EQ(RaisedNumber([&] { projects.Add("again", "vbaproject(c:\\work\\book1.xlsm)"); }),
            err::kDuplicateKey);
  EXPECT_EQ(RaisedNumber([&] { projects.Add("again", "ÄRGER(C:\\ÄRGER.XLSM)"); }),
            err::kDuplicateKey);
  EXPECT_EQ(Items(projects), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(projects.Item("VBAProject(C:\\Work\\Book1.xlsm)"), "first");
}

TEST_F(CollectionTest, RemovingShiftsTheItemsAfterAndFreesTheKey) {
  projects.Remove("VBAPROJECT(C:\\WORK\\BOOK1.XLSM)");
  EXPECT_EQ(Items(projects), (std::vector<std::string>{"second", "third"}));
  EXPECT_EQ(projects.Item("Ärger(C:\\Ärger.xlsm)"), "third");
  EXPECT_EQ(projects.Item(2), "third");
  EXPECT_FALSE(projects.Contains("VBAProject(C:\\Work\\Book1.xlsm)"));

  projects.Add("first again", "VBAProject(C:\\Work\\Book1.xlsm)");
  EXPECT_EQ(projects.Item(3), "first again");

  projects.Remove(2);  // by index: its key goes with it
  EXPECT_EQ(Items(projects), (std::vector<std::string>{"second", "first again"}));
  EXPECT_FALSE(projects.Contains("Ärger(C:\\Ärger.xlsm)"));
  EXPECT_EQ(projects.Item("vbaproject(c:\\work\\book1.xlsm)"), "first again");
}

TEST_F(CollectionTest, IteratesItemsThatCanBeChangedInPlace) {
  for (std::string& item : projects) item += "!";
  EXPECT_EQ(projects.Item("ärger(c:\\ärger.xlsm)"), "third!");
  EXPECT_EQ(Items(projects), (std::vector<std::string>{"first!", "second!", "third!"}));
}

struct KeyCase {
  std::string added;
  std::string looked_up;
  bool found;
};

TEST(CollectionKeyTest, ComparesKeysByUnicodeSimpleCaseFolding) {
  const std::vector<KeyCase> cases = {
      {"Module1", "MODULE1", true}, {"Module1", "Module1 ", false},
      {"Ärger", "äRGER", true},     {"ΣΟΦΟΣ", "σοφος", true},
      {"ΣΟΦΟΣ", "σοφοσ", true},     {"Жук", "жУК", true},
      {"Straße", "STRASSE", false}, {"Straße", "STRAẞE", true},
      {"Kelvin", "Kelvin", true},  // U+212A
      {"Ärger", "Arger", false},    {"", "", true},
  };
  for (const auto& c : cases) {
    Collection<int> collection;
    collection.Add(1, c.added);
    EXPECT_EQ(collection.Contains(c.looked_up), c.found) << c.added << " / " << c.looked_up;
    const int32_t raised = RaisedNumber([&] { collection.Add(2, c.looked_up); });
    EXPECT_EQ(raised, c.found ? err::kDuplicateKey : 0) << c.added << " / " << c.looked_up;
    EXPECT_EQ(collection.Count(), c.found ? 1 : 2);
  }
}

// Many removals, so that every shifted position must be kept right for lookups by key.
TEST(CollectionKeyTest, LookupsStayRightAfterManyRemovals) {
  Collection<int> collection;
  for (int i = 0; i < 1000; ++i) collection.Add(i, "Key" + std::to_string(i));
  for (int i = 0; i < 1000; i += 2) collection.Remove("KEY" + std::to_string(i));
  ASSERT_EQ(collection.Count(), 500);
  for (int i = 1; i < 1000; i += 2) {
    EXPECT_EQ(collection.Item("key" + std::to_string(i)), i);
    EXPECT_EQ(collection.Item(i / 2 + 1), i);
  }
  for (int i = 0; i < 1000; i += 2) EXPECT_FALSE(collection.Contains("Key" + std::to_string(i)));
}

TEST(CollectionKeyTest, HoldsReferences) {
  struct Project : Object {};
  Collection<Ref<Project>> collection;
  const Ref<Project> project = MakeRef<Project>();
  collection.Add(project, "P1");
  collection.Add(nullptr, "Nothing");
  EXPECT_TRUE(SameObject(collection.Item("p1"), project));
  EXPECT_TRUE(collection.Item("NOTHING").IsNothing());
}

}  // namespace
}  // namespace trevlin
