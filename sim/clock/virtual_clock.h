// The virtual clock and message loop of the simulated editor: time moves only when told, and the
// timers tick in time order at their own virtual times.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace trevlin::sim {

// A timer's place on the clock. SimTimer holds one; the clock fires it.
struct TimerEntry {
  int64_t sequence = 0;  // creation order: breaks ties between timers due at the same time
  int32_t interval = 0;
  int64_t due = -1;  // the virtual time of the next tick; -1 while stopped
  int64_t ticks = 0;
  bool ticking = false;  // inside its own handler: a yield there does not tick it again
  bool attached = true;  // false once the clock is gone
  std::function<void()> handler;
};

class VirtualClock {
 public:
  // The most ticks that one Advance fires one by one (see Advance).
  static constexpr int64_t kDefaultTickLimit = 1'000'000;

  VirtualClock() = default;
  ~VirtualClock();
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;

  // Milliseconds since the clock started.
  int64_t Now() const { return now_; }

  // Lets ms milliseconds pass: every tick due in that span fires at its own virtual time, in time
  // order, timers due at the same time in the order of their creation. After its tick a timer is
  // re-armed from the interval it has then, so a handler that changes an interval or stops a
  // timer takes effect at once. A span that would fire more than the tick limit is cut short
  // the way a busy message loop coalesces WM_TIMER messages: once the limit is reached the clock
  // jumps to the end of the span and each timer still due ticks once more there. A negative span
  // raises 5. A handler's RuntimeError leaves the clock at that tick's time, the timer re-armed.
  void Advance(int64_t ms);

  // The message loop's yield (DoEvents): fires, once each and in creation order, the timers
  // due now. A timer whose handler is running (the caller's own timer) does not tick again.
  void RunDue();

  void SetTickLimit(int64_t limit) { tickLimit_ = limit; }
  // Every tick fired since the clock started.
  int64_t ticksFired() const { return ticksFired_; }

  // For SimTimer: a new stopped timer, its interval (0 stops it, n > 0 ticks n ms from now),
  // and its removal.
  std::shared_ptr<TimerEntry> AddTimer();
  void Arm(TimerEntry& entry, int32_t interval);
  void RemoveTimer(const TimerEntry& entry);

 private:
  // The armed timer due first, at or before limit, that is not in its own handler.
  TimerEntry* NextDue(int64_t limit) const;
  void Fire(TimerEntry& entry);

  int64_t now_ = 0;
  int64_t nextSequence_ = 0;
  int64_t tickLimit_ = kDefaultTickLimit;
  int64_t ticksFired_ = 0;
  std::vector<std::shared_ptr<TimerEntry>> timers_;  // in creation order
};

}  // namespace trevlin::sim
