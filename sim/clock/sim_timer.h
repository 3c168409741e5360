// The simulated timer control: a message-driven timer on the virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "host/controls.h"
#include "sim/clock/virtual_clock.h"
#include "sim/faults/fault_injector.h"

namespace trevlin::sim {

class SimTimer : public host::Timer {
 public:
  // Stopped (interval 0) until given an interval. The clock must outlive every tick; a timer
  // that outlives its clock simply never ticks again.
  SimTimer(VirtualClock& clock, FaultInjector& faults);
  ~SimTimer() override;
  SimTimer(const SimTimer&) = delete;
  SimTimer& operator=(const SimTimer&) = delete;

  int32_t Interval() override;
  // Every assignment restarts the countdown from now, as the timer control's does; an interval
  // outside 0 to 65535 raises 380.
  void SetInterval(int32_t milliseconds) override;
  void OnTimer(std::function<void()> handler) override;

  // For tests: whether it will tick, when (-1 while stopped), and how often it has ticked.
  bool running() const { return entry_->due >= 0; }
  int64_t dueAt() const { return entry_->due; }
  int64_t ticks() const { return entry_->ticks; }

 private:
  VirtualClock& clock_;
  FaultInjector& faults_;
  std::shared_ptr<TimerEntry> entry_;
};

}  // namespace trevlin::sim
