// Tests of Ref: nothing, sharing, conversions and object identity.
#include "runtime/ref.h"

#include <gtest/gtest.h>

#include "raised_error.h"

namespace trevlin {
namespace {

struct Node : Object {
  explicit Node(int v = 0) : value(v) {}
  int value;
};
struct Leaf : Node {
  using Node::Node;
};
struct Other : Object {};

// Stands in for an adapter class: several wrappers of one foreign object.
struct Foreign {};
struct WrapperA : Object {
  explicit WrapperA(const Foreign* f) : foreign(f) {}
  const void* Identity() const override { return foreign; }
  const Foreign* foreign;
};
struct WrapperB : Object {
  explicit WrapperB(const Foreign* f) : foreign(f) {}
  const void* Identity() const override { return foreign; }
  const Foreign* foreign;
};

TEST(RefTest, NothingRaisesObjectNotSetOnUse) {
  const Ref<Node> empty;
  const Ref<Node> null = nullptr;
  for (const Ref<Node>& ref : {empty, null}) {
    EXPECT_TRUE(ref.IsNothing());
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(RaisedNumber([&] { return ref->value; }), err::kObjectNotSet);
    EXPECT_EQ(RaisedNumber([&] { return (*ref).value; }), err::kObjectNotSet);
  }
}

TEST(RefTest, CopiesShareOneObject) {
  const Ref<Node> a = MakeRef<Node>(1);
  const Ref<Node> b = a;
  b->value = 2;
  EXPECT_FALSE(a.IsNothing());
  EXPECT_TRUE(a);
  EXPECT_EQ(a->value, 2);
  EXPECT_EQ((*a).value, 2);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_TRUE(a != nullptr);
}

TEST(RefTest, KeepsTheObjectAliveWhileAnyReferenceHoldsIt) {
  struct Watched : Object {
    explicit Watched(bool* gone) : gone_(gone) {}
    ~Watched() override { *gone_ = true; }
    bool* gone_;
  };
  bool gone = false;
  Ref<Object> base;
  {
    const Ref<Watched> own = MakeRef<Watched>(&gone);
    base = own;
  }
  EXPECT_FALSE(gone);
  base = nullptr;
  EXPECT_TRUE(gone);
}

TEST(RefTest, ConvertsToABaseAndCastsBackWhenTheTypeFits) {
  const Ref<Leaf> leaf = MakeRef<Leaf>(7);
  const Ref<Node> node = leaf;
  const Ref<Object> object = node;
  EXPECT_EQ(node->value, 7);

  const Ref<Leaf> back = RefCast<Leaf>(object);
  ASSERT_FALSE(back.IsNothing());
  EXPECT_EQ(back.get(), leaf.get());
  EXPECT_TRUE(RefCast<Other>(object).IsNothing());
  EXPECT_TRUE(RefCast<Leaf>(MakeRef<Node>()).IsNothing());
  EXPECT_TRUE(RefCast<Leaf>(Ref<Node>()).IsNothing());

  Ref<Node> moved = Ref<Leaf>(MakeRef<Leaf>(3));
  EXPECT_EQ(moved->value, 3);
}

TEST(RefTest, SameObjectComparesIdentity) {
  const Foreign one, two;
  const Ref<WrapperA> a1 = MakeRef<WrapperA>(&one);
  const Ref<WrapperB> b1 = MakeRef<WrapperB>(&one);
  const Ref<WrapperA> a2 = MakeRef<WrapperA>(&two);
  const Ref<Node> n1 = MakeRef<Node>(1);
  const Ref<Node> n2 = MakeRef<Node>(1);
  const Ref<Object> n1_as_object = n1;

  EXPECT_TRUE(SameObject(Ref<Node>(), Ref<Other>()));  // both nothing
  EXPECT_FALSE(SameObject(n1, Ref<Node>()));
  EXPECT_FALSE(SameObject(Ref<Node>(), n1));
  EXPECT_TRUE(SameObject(n1, n1_as_object));
  EXPECT_FALSE(SameObject(n1, n2));  // equal values, two objects
  EXPECT_TRUE(SameObject(a1, b1));   // two wrappers of one foreign object
  EXPECT_FALSE(SameObject(a1, a2));

  EXPECT_TRUE(a1 == b1);
  EXPECT_TRUE(b1 == a1);
  EXPECT_TRUE(a1 != a2);
  EXPECT_TRUE(n1 == n1_as_object);
  EXPECT_TRUE(n1 != n2);
  EXPECT_TRUE(Ref<Node>() == Ref<Leaf>());
}

}  // namespace
}  // namespace trevlin
