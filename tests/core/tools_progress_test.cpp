// Progress lines: only on a terminal, nothing for quick work, at most four a second, lines over
// each other and erased at the end; numbers grouped by thousands.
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

TEST_F(ProgressTest, OffATerminalNothingShowsHoweverLongItTakes) {
  {
    Progress progress(stream, false, clock());
    for (int report = 0; report < 40; ++report) {
      now += 250ms;
      Report(progress, report * 250);
    }
  }
  EXPECT_EQ(stream.str(), "");
}

TEST_F(ProgressTest, OnATerminalALineAQuarterSecondAtMost) {
  Progress progress(stream, true, clock());
  now += 250ms;
  Report(progress, 2'000);
  now += 249ms;
  Report(progress, 2'500);
  now += 1ms;
  Report(progress, 3'000);
  EXPECT_EQ(stream.str(),
            "\ropening big: 2,000 of 10,000 files"
            "\ropening big: 3,000 of 10,000 files");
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
