// Tests of splitting text at a separator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text.h"

namespace trevlin {
namespace {

struct SplitCase {
  std::string text;
  std::string separator;
  std::vector<std::string> parts;
};

TEST(SplitTest, KeepsEveryPartIncludingEmptyOnes) {
  using Parts = std::vector<std::string>;
  const std::vector<SplitCase> cases = {
      {"a....b", "..", Parts{"a", "", "b"}},
      {"", "..", Parts{""}},
      {"abc", "..", Parts{"abc"}},
      {"..", "..", Parts{"", ""}},
      {"..a", "..", Parts{"", "a"}},
      {"a..", "..", Parts{"a", ""}},
      {"a...b", "..", Parts{"a", ".b"}},  // from left to right
      {"P(C:\\x.xlsm)..Module1..Main (Property Get)", "..",
       Parts{"P(C:\\x.xlsm)", "Module1", "Main (Property Get)"}},
      {"Main (Property Get)", " ", Parts{"Main", "(Property", "Get)"}},
      {"Ä..ж..😀", "..", Parts{"Ä", "ж", "😀"}},
      {std::string("C:\\Work\0a.bas\0b.bas", 19), std::string(1, '\0'),
       Parts{"C:\\Work", "a.bas", "b.bas"}},
      {"abc", "", Parts{"abc"}},
      {"", "", Parts{""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.text, c.separator), c.parts) << c.text;
}

}  // namespace
}  // namespace trevlin
