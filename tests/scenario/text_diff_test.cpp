// The line diff that failed text expectations show.
#include "scenario/text_diff.h"

#include <gtest/gtest.h>

#include <string_view>

namespace trevlin::scenario {
namespace {

TEST(LineDiff, MarksLinesAlongALongestCommonSubsequence) {
  struct Case {
    std::string_view expected, actual, diff;
  };
  const Case cases[] = {
      {"a\nb\nc", "a\nb\nc\n", ""},
      {"a\nb\nc", "a\nc", "  a\n- b\n  c\n"},
      {"a\nc", "a\nb\nc", "  a\n+ b\n  c\n"},
      {"a\nb", "a\nB", "  a\n- b\n+ B\n"},
      {"", "x", "+ x\n"},
      {"x\ny\nz", "", "- x\n- y\n- z\n"},
      // The line both keep in the middle is shown once, between the changes around it.
      {"1\nkeep\n2", "one\nkeep\ntwo", "- 1\n+ one\n  keep\n- 2\n+ two\n"},
      {"a\n\n", "a\n", "  a\n- \n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineDiff(c.expected, c.actual), c.diff) << c.expected << " | " << c.actual;
  }
}

}  // namespace
}  // namespace trevlin::scenario
