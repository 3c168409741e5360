// Tests of the virtual clock and its timers: order of ticks, re-arming, stopping inside a tick,
// yielding inside a tick, the guard against runaway spans, and errors from handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/clock/sim_timer.h"
#include "sim/clock/virtual_clock.h"
#include "sim/vba_names.h"
#include "tests/vba/files_fixture.h"

namespace trevlin::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ClockTest : public ::testing::Test {
 protected:
  // A timer that logs "name@time" at each tick, then runs then.
  std::shared_ptr<SimTimer> Timer(std::string name, int32_t interval,
                                  std::function<void()> then = {}) {
    auto timer = std::make_shared<SimTimer>(clock, faults);
    timer->OnTimer([this, name, then] {
      log.push_back(name + "@" + std::to_string(clock.Now()));
      if (then) then();
    });
    timer->SetInterval(interval);
    return timer;
  }

  FaultInjector faults;
  VirtualClock clock;
  std::vector<std::string> log;
};

TEST_F(ClockTest, TicksFireInTimeOrderAndTiesInTheOrderOfCreation) {
  const auto a = Timer("a", 30);
  const auto b = Timer("b", 20);
  const auto c = Timer("c", 30);
  clock.Advance(60);
  EXPECT_THAT(log, ElementsAre("b@20", "a@30", "c@30", "b@40", "a@60", "b@60", "c@60"));
  EXPECT_EQ(clock.Now(), 60);
  log.clear();
  clock.Advance(9);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(clock.Now(), 69);
  EXPECT_EQ(a->dueAt(), 90);
}

TEST_F(ClockTest, AStoppedTimerAndAZeroSpanFireNothing) {
  const auto a = Timer("a", 0);
  clock.Advance(0);
  clock.Advance(1000);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(a->running());
  EXPECT_EQ(RaisedBy([&] { clock.Advance(-1); }).number, err::kInvalidCall);
}

TEST_F(ClockTest, AnIntervalChangedInsideATickTakesEffectAtOnce) {
  std::shared_ptr<SimTimer> a, b, c;
  a = Timer("a", 10, [&] {
    if (clock.Now() == 10) {
      a->SetInterval(25);
      b->SetInterval(0);  // due at 10 as well, after a: it must not tick
      c->SetInterval(5);
    }
  });
  b = Timer("b", 10);
  c = Timer("c", 0);
  clock.Advance(40);
  EXPECT_THAT(log, ElementsAre("a@10", "c@15", "c@20", "c@25", "c@30", "a@35", "c@35", "c@40"));
}

TEST_F(ClockTest, ATimerThatStopsItselfTicksNoMore) {
  std::shared_ptr<SimTimer> a;
  a = Timer("a", 10, [&] { a->SetInterval(0); });
  clock.Advance(100);
  EXPECT_THAT(log, ElementsAre("a@10"));
  EXPECT_EQ(a->Interval(), 0);
  EXPECT_EQ(a->ticks(), 1);
}

TEST_F(ClockTest, SettingTheIntervalRestartsTheCountdown) {
  const auto a = Timer("a", 100);
  clock.Advance(60);
  a->SetInterval(100);
  clock.Advance(99);
  EXPECT_THAT(log, IsEmpty());
  clock.Advance(1);
  EXPECT_THAT(log, ElementsAre("a@160"));
}

// DoEvents inside a tick handler: the other due timers tick inside it, the running one does not
// tick again, and nothing ticks twice for one due time.
TEST_F(ClockTest, AYieldInsideATickFiresTheOthersButNeverTheRunningTimer) {
  const auto a = Timer("a", 10, [&] {
    log.push_back("a yields");
    clock.RunDue();
    log.push_back("a resumes");
  });
  const auto b = Timer("b", 10);
  clock.Advance(20);
  EXPECT_THAT(log, ElementsAre("a@10", "a yields", "b@10", "a resumes", "a@20", "a yields", "b@20",
                               "a resumes"));
  EXPECT_EQ(a->ticks(), 2);
  EXPECT_EQ(b->ticks(), 2);
}

TEST_F(ClockTest, EachYieldFiresADueTimerOnceAndNothingBeforeItsTime) {
  const auto a = Timer("a", 10, [&] {
    clock.RunDue();
    clock.RunDue();
  });
  const auto b = Timer("b", 10);
  const auto c = Timer("c", 15);
  clock.RunDue();
  EXPECT_THAT(log, IsEmpty());
  clock.Advance(10);
  EXPECT_THAT(log, ElementsAre("a@10", "b@10"));
  EXPECT_EQ(c->dueAt(), 15);
}

TEST_F(ClockTest, ARunawaySpanIsCoalescedAtTheTickLimit) {
  clock.SetTickLimit(100);
  int ticks = 0;
  SimTimer fast(clock, faults);
  fast.OnTimer([&] { ++ticks; });
  fast.SetInterval(1);
  clock.Advance(1000);
  EXPECT_EQ(ticks, 101) << "100 ticks one by one, then one for the rest of the span";
  EXPECT_EQ(clock.Now(), 1000);
  EXPECT_EQ(fast.dueAt(), 1001);
}

TEST_F(ClockTest, AMillisecondTimerOverAFortnightStillFinishes) {
  int64_t ticks = 0;
  SimTimer fast(clock, faults);
  fast.OnTimer([&] { ++ticks; });
  fast.SetInterval(1);
  clock.Advance(1'000'000'000);
  EXPECT_EQ(ticks, VirtualClock::kDefaultTickLimit + 1);
  EXPECT_EQ(clock.Now(), 1'000'000'000);
}

TEST_F(ClockTest, AHandlersErrorStopsTheSpanAtItsTickWithTheTimerReArmed) {
  const auto a = Timer("a", 10, [&] {
    if (clock.Now() == 20) Raise(err::kObjectNotSet);
  });
  EXPECT_EQ(RaisedBy([&] { clock.Advance(50); }).number, err::kObjectNotSet);
  EXPECT_EQ(clock.Now(), 20);
  EXPECT_EQ(a->dueAt(), 30);
  clock.Advance(10);
  EXPECT_THAT(log, ElementsAre("a@10", "a@20", "a@30"));
}

TEST_F(ClockTest, ATimerDestroyedByItsOwnHandlerIsGoneSafely) {
  std::shared_ptr<SimTimer> a;
  a = Timer("a", 10, [&] { a.reset(); });
  const auto b = Timer("b", 10);
  clock.Advance(30);
  EXPECT_THAT(log, ElementsAre("a@10", "b@10", "b@20", "b@30"));
}

TEST_F(ClockTest, ATimerOutlivingItsClockKeepsItsIntervalAndNeverTicks) {
  auto orphan = [&] {
    VirtualClock shortLived;
    return std::make_shared<SimTimer>(shortLived, faults);
  }();
  orphan->SetInterval(10);
  EXPECT_EQ(orphan->Interval(), 10);
}

TEST_F(ClockTest, IntervalsOutsideTheControlsRangeRaise380) {
  SimTimer timer(clock, faults);
  EXPECT_EQ(RaisedBy([&] { timer.SetInterval(-1); }).number, err::kInvalidPropertyValue);
  EXPECT_EQ(RaisedBy([&] { timer.SetInterval(65536); }).number, err::kInvalidPropertyValue);
  timer.SetInterval(65535);
  EXPECT_EQ(timer.Interval(), 65535);
  faults.Arm("Timer", "Interval", err::kAutomation);
  EXPECT_EQ(RaisedBy([&] { timer.SetInterval(0); }).number, err::kAutomation);
  EXPECT_EQ(timer.Interval(), 65535);
}

}  // namespace
}  // namespace trevlin::sim
