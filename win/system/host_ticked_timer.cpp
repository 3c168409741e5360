// The host-ticked timer and the tick object the host calls.
#include "win/system/host_ticked_timer.h"

#include "runtime/error.h"
#include "runtime/hresult.h"
#include "win/com/com_class.h"
#include "win/com/com_guard.h"

namespace trevlin::win {

namespace {

class TickSink : public ComClass<TickSink, ITrevlinTimerTick> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {Answers<TickSink, ITrevlinTimerTick>()};

  explicit TickSink(std::shared_ptr<std::function<void()>> handler)
      : handler_(std::move(handler)) {}

  HRESULT STDMETHODCALLTYPE Tick() override {
    // A copy: the handler may stop or replace its own timer.
    const std::function<void()> handler = *handler_;
    if (handler) RunGuarded("timer", handler);
    return S_OK;
  }

 private:
  std::shared_ptr<std::function<void()>> handler_;
};

void Check(HRESULT hr, const char* what) {
  if (FAILED(hr)) Raise(ErrorNumberOfHResult(hr), kRuntimeSource, what);
}

}  // namespace

HostTickedTimer::HostTickedTimer(ITrevlinTimerSource& source)
    : handler_(std::make_shared<std::function<void()>>()) {
  const ComPtr<TickSink> tick = MakeComObject<TickSink>(handler_);
  Check(source.CreateTimer(tick.get(), timer_.Put()), "The host refused a timer");
  if (!timer_) Raise(err::kUnspecified, kRuntimeSource, "The host gave no timer");
}

HostTickedTimer::~HostTickedTimer() {
  timer_->SetInterval(0);
  timer_->Close();
}

void HostTickedTimer::SetInterval(int32_t milliseconds) {
  if (milliseconds < 0) Raise(err::kInvalidPropertyValue);
  Check(timer_->SetInterval(milliseconds), "The host refused the timer's interval");
  interval_ = milliseconds;
}

void HostTickedTimer::OnTimer(std::function<void()> handler) {
  *handler_ = std::move(handler);
}

}  // namespace trevlin::win
