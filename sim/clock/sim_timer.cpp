// The simulated timer control over its entry on the virtual clock.
#include "sim/clock/sim_timer.h"

#include <utility>

#include "runtime/error.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kType = "Timer";
constexpr int32_t kMaxInterval = 65535;
}  // namespace

SimTimer::SimTimer(VirtualClock& clock, FaultInjector& faults)
    : clock_(clock), faults_(faults), entry_(clock.AddTimer()) {}

SimTimer::~SimTimer() {
  if (entry_->attached) clock_.RemoveTimer(*entry_);
}

int32_t SimTimer::Interval() {
  faults_.Check(kType, "Interval");
  return entry_->interval;
}

void SimTimer::SetInterval(int32_t milliseconds) {
  faults_.Check(kType, "Interval");
  if (milliseconds < 0 || milliseconds > kMaxInterval) Raise(err::kInvalidPropertyValue, kType);
  if (entry_->attached) {
    clock_.Arm(*entry_, milliseconds);
  } else {
    entry_->interval = milliseconds;
  }
}

void SimTimer::OnTimer(std::function<void()> handler) {
  faults_.Check(kType, "OnTimer");
  entry_->handler = std::move(handler);
}

}  // namespace trevlin::sim
