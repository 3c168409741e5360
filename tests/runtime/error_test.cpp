// Tests of the runtime error state: standard texts and what Raise throws.
#include "runtime/error.h"

#include <gtest/gtest.h>

#include <string>

namespace trevlin {
namespace {

TEST(StandardDescriptionTest, NamesTheEditorsTexts) {
  EXPECT_EQ(StandardDescription(err::kObjectNotSet),
            "Object variable or With block variable not set");
  EXPECT_EQ(StandardDescription(err::kDuplicateKey),
            "This key is already associated with an element of this collection");
  EXPECT_EQ(StandardDescription(err::kUnspecified), "Unspecified error");
  EXPECT_EQ(StandardDescription(err::kInvalidPattern), "Invalid pattern string");
}

TEST(StandardDescriptionTest, IsEmptyForAnUnknownNumber) {
  EXPECT_TRUE(StandardDescription(0).empty());
  EXPECT_TRUE(StandardDescription(12345).empty());
}

TEST(RaiseTest, ThrowsTheNumberSourceAndDescription) {
  try {
    Raise(err::kPathNotFound, "Trevlin.Export", "No such folder");
    FAIL() << "Raise returned";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.error(), (Error{err::kPathNotFound, "Trevlin.Export", "No such folder"}));
    EXPECT_STREQ(e.what(), "76: No such folder");
  }
}

TEST(RaiseTest, TakesTheStandardTextAndSourceWhenLeftOut) {
  try {
    Raise(err::kSubscriptOutOfRange);
    FAIL() << "Raise returned";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.error(), (Error{err::kSubscriptOutOfRange, std::string(kRuntimeSource),
                                "Subscript out of range"}));
  }
}

}  // namespace
}  // namespace trevlin
