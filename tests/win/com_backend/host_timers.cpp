// ITrevlinTimerSource and ITrevlinHostTimer over sim::SimTimer.
#include "tests/win/com_backend/host_timers.h"

#include <memory>

#include "runtime/hresult.h"
#include "sim/clock/sim_timer.h"
#include "win/com/com_class.h"
#include "win/com/com_guard.h"

namespace trevlin::testing {

using win::Answers;
using win::ComClass;
using win::ComPtr;
using win::InterfaceEntry;

namespace {

class HostTimer : public ComClass<HostTimer, ITrevlinHostTimer> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {Answers<HostTimer, ITrevlinHostTimer>()};

  HostTimer(sim::VirtualClock& clock, sim::FaultInjector& faults, ITrevlinTimerTick* tick)
      : timer_(std::make_unique<sim::SimTimer>(clock, faults)), tick_(tick) {
    timer_->OnTimer([this] {
      // The tick reaches the add-in as a timer message would: a failure stays there.
      if (const ComPtr<ITrevlinTimerTick> sink = tick_) sink->Tick();
    });
  }

  HRESULT STDMETHODCALLTYPE SetInterval(LONG milliseconds) override {
    return win::ComGuard([&] { timer_->SetInterval(milliseconds); });
  }
  HRESULT STDMETHODCALLTYPE Close() override {
    timer_->SetInterval(0);
    tick_.Reset();
    return S_OK;
  }

 private:
  std::unique_ptr<sim::SimTimer> timer_;
  ComPtr<ITrevlinTimerTick> tick_;
};

class TimerSource : public ComClass<TimerSource, ITrevlinTimerSource> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {Answers<TimerSource, ITrevlinTimerSource>()};

  TimerSource(sim::VirtualClock& clock, sim::FaultInjector& faults)
      : clock_(clock), faults_(faults) {}

  HRESULT STDMETHODCALLTYPE CreateTimer(ITrevlinTimerTick* tick,
                                        ITrevlinHostTimer** timer) override {
    if (!tick || !timer) return E_POINTER;
    *timer = win::MakeComObject<HostTimer>(clock_, faults_, tick).Detach();
    return S_OK;
  }

 private:
  sim::VirtualClock& clock_;
  sim::FaultInjector& faults_;
};

}  // namespace

ComPtr<ITrevlinTimerSource> VirtualTimerSource(sim::VirtualClock& clock,
                                               sim::FaultInjector& faults) {
  return ComPtr<ITrevlinTimerSource>(win::MakeComObject<TimerSource>(clock, faults).get());
}

}  // namespace trevlin::testing
