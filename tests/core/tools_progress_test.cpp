// Progress lines: nothing for quick work, at most four a second, lines over each other on a
// terminal and erased at the end; numbers grouped by thousands.
#include "tools/progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

namespace trevlin::tools {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class ProgressTest : public ::testing::Test {
 protected:
  Progress::Clock clock() {
    return [this] { return now; };
  }
  void Report(Progress& progress, std::size_t done) {
    progress.Report("opening big", done, 10'000, "files");
  }

  Clock::time_point now{};
  std::ostringstream stream;
};

TEST_F(ProgressTest, OffATerminalNothingShowsForTheFirstSecondThenALineAQuarterSecond) {
  Progress progress(stream, false, clock());
  Report(progress, 0);
  now += 999ms;
  Report(progress, 500);
  EXPECT_EQ(stream.str(), "");
  now += 1ms;
  Report(progress, 2'000);
  now += 249ms;
  Report(progress, 2'500);
  now += 1ms;
  Report(progress, 3'000);
  EXPECT_EQ(stream.str(),
            "opening big: 2,000 of 10,000 files\n"
            "opening big: 3,000 of 10,000 files\n");
}

TEST_F(ProgressTest, OnATerminalEachLineGoesOverTheLastAndTheLastIsErased) {
  {
    Progress progress(stream, true, clock());
    Report(progress, 0);
    EXPECT_EQ(stream.str(), "");
    now += 250ms;
    Report(progress, 10'000);
    now += 250ms;
    progress.Report("listing", 5, 9, "components");
  }
  EXPECT_EQ(stream.str(),
            "\ropening big: 10,000 of 10,000 files"
            "\rlisting: 5 of 9 components         "
            "\r                                   \r");
}

TEST_F(ProgressTest, QuickWorkWritesNothingAtAll) {
  { Progress progress(stream, true, clock()); }
  EXPECT_EQ(stream.str(), "");
}

TEST(GroupedNumber, PutsACommaBetweenGroupsOfThree) {
  const std::pair<std::size_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1'000, "1,000"}, {10'020, "10,020"}, {1'234'567, "1,234,567"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(GroupedNumber(number), text);
}

}  // namespace
}  // namespace trevlin::tools
