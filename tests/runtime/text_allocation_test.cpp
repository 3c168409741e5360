// Tests that the comparisons without regard to case never allocate, counted by the runtime test
// program's operator new (tests/common/allocation_probe.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text.h"
#include "tests/common/allocation_probe.h"

namespace trevlin {
namespace {

TEST(TextAllocationTest, ComparisonsWithoutRegardToCaseDoNotAllocate) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"VBAProject(C:\\Work\\Reports\\Quarterly.xlsm)..Module1..Main",
       "vbaproject(c:\\work\\reports\\quarterly.xlsm)..module1..main"},
      {"VBAProject(C:\\Work\\Reports\\Quarterly.xlsm)..Module1..Main",
       "VBAProject(C:\\Work\\Reports\\Quarterly.xlsm)..Module2..Main"},
      {"Проект(C:\\Отчёты\\Ärger.xlsm)..Модуль1", "ПРОЕКТ(c:\\ОТЧЁТЫ\\äRGER.XLSM)..модуль1"},
      {"ΣΟΦΙΑ\xFF", "σοφιας\xFF"},
  };
  for (const auto& [a, b] : pairs) {
    const test::AllocationProbe probe;
    const bool equal = EqualsIgnoreCase(a, b);
    const int order = CompareIgnoreCase(a, b);
    const std::size_t hash = HashIgnoreCase(a);
    EXPECT_EQ(probe.count(), 0) << a;
    EXPECT_EQ(equal, order == 0);
    EXPECT_EQ(hash, HashIgnoreCase(FoldCase(a)));
  }
}

TEST(TextAllocationTest, TheCountSeesAnAllocation) {
  const test::AllocationProbe probe;
  const std::string folded = FoldCase("A text longer than any small-string buffer");
  EXPECT_GT(probe.count(), 0);
  EXPECT_EQ(folded, "a text longer than any small-string buffer");
}

}  // namespace
}  // namespace trevlin
