// Firing the timers of the virtual clock in time order, with re-arming and coalescing.
#include "sim/clock/virtual_clock.h"

#include <algorithm>
#include <limits>

#include "runtime/error.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kClockSource = "Trevlin.Simulation";

// A time later by ms (ms >= 0), the end of time at most: a clock run to its end stays there.
int64_t Later(int64_t time, int64_t ms) {
  return ms > std::numeric_limits<int64_t>::max() - time ? std::numeric_limits<int64_t>::max()
                                                         : time + ms;
}
}  // namespace

VirtualClock::~VirtualClock() {
  for (const auto& entry : timers_) entry->attached = false;
}

std::shared_ptr<TimerEntry> VirtualClock::AddTimer() {
  auto entry = std::make_shared<TimerEntry>();
  entry->sequence = nextSequence_++;
  timers_.push_back(entry);
  return entry;
}

void VirtualClock::Arm(TimerEntry& entry, int32_t interval) {
  entry.interval = interval;
  entry.due = interval > 0 ? Later(now_, interval) : -1;
}

void VirtualClock::RemoveTimer(const TimerEntry& entry) {
  std::erase_if(timers_, [&](const auto& t) { return t.get() == &entry; });
}

TimerEntry* VirtualClock::NextDue(int64_t limit) const {
  TimerEntry* next = nullptr;
  for (const auto& entry : timers_) {
    if (entry->due < 0 || entry->due > limit || entry->ticking) continue;
    // timers_ is in creation order, so the first of equal due times wins.
    if (!next || entry->due < next->due) next = entry.get();
  }
  return next;
}

void VirtualClock::Fire(TimerEntry& entry) {
  // The entry survives a handler that destroys its timer; the handler survives one that
  // installs another.
  const std::shared_ptr<TimerEntry> keep = *std::find_if(
      timers_.begin(), timers_.end(), [&](const auto& t) { return t.get() == &entry; });
  const std::function<void()> handler = entry.handler;
  const int64_t firedAt = now_;
  ++entry.ticks;
  ++ticksFired_;
  entry.ticking = true;
  struct Rearm {
    TimerEntry& entry;
    int64_t firedAt;
    ~Rearm() {
      entry.ticking = false;
      entry.due = entry.interval > 0 ? Later(firedAt, entry.interval) : -1;
    }
  } rearm{entry, firedAt};
  if (handler) handler();
}

void VirtualClock::Advance(int64_t ms) {
  if (ms < 0) Raise(err::kInvalidCall, kClockSource, "A clock cannot go back");
  const int64_t target = Later(now_, ms);
  for (int64_t fired = 0;; ++fired) {
    TimerEntry* next = NextDue(target);
    if (!next) break;
    if (fired == tickLimit_) {
      now_ = std::max(now_, target);
      RunDue();
      break;
    }
    now_ = std::max(now_, next->due);
    Fire(*next);
  }
  now_ = std::max(now_, target);
}

void VirtualClock::RunDue() {
  const std::vector<std::shared_ptr<TimerEntry>> due = timers_;
  for (const auto& entry : due) {
    const bool stillHere = std::find(timers_.begin(), timers_.end(), entry) != timers_.end();
    if (stillHere && entry->due >= 0 && entry->due <= now_ && !entry->ticking) Fire(*entry);
  }
}

}  // namespace trevlin::sim
