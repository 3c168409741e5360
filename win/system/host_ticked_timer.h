// host::Timer over a timer that the test host ticks (win/server/test_hooks.h).
#pragma once

#include <functional>
#include <memory>

#include "host/controls.h"
#include "win/com/com_ptr.h"
#include "win/server/test_hooks.h"

namespace trevlin::win {

// Stopped until given an interval; each of the host's ticks runs the handler inside the guard of
// a timer procedure. When the last Ref goes, the host's timer stops and lets go of the tick.
class HostTickedTimer : public host::Timer {
 public:
  // Raises when the source refuses a timer.
  explicit HostTickedTimer(ITrevlinTimerSource& source);
  ~HostTickedTimer() override;

  int32_t Interval() override { return interval_; }
  // A negative interval raises 380; the host's refusal raises its error.
  void SetInterval(int32_t milliseconds) override;
  void OnTimer(std::function<void()> handler) override;

 private:
  std::shared_ptr<std::function<void()>> handler_;
  ComPtr<ITrevlinHostTimer> timer_;
  int32_t interval_ = 0;
};

}  // namespace trevlin::win
