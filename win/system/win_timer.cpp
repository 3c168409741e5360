// Timers on the message window, and the screen.
#include "win/system/win_timer.h"

#include "runtime/error.h"

namespace trevlin::win {

WinTimer::WinTimer(std::shared_ptr<MessageWindow> window)
    : window_(std::move(window)), handler_(std::make_shared<std::function<void()>>()) {
  // The window holds the handler's box, not the timer: a tick after the timer went finds no id.
  id_ = window_->AddTimer([handler = handler_] {
    if (*handler) (*handler)();
  });
}

WinTimer::~WinTimer() {
  window_->RemoveTimer(id_);
}

void WinTimer::SetInterval(int32_t milliseconds) {
  if (milliseconds < 0) Raise(err::kInvalidPropertyValue);
  window_->SetInterval(id_, static_cast<UINT>(milliseconds));
  interval_ = milliseconds;
}

void WinTimer::OnTimer(std::function<void()> handler) {
  *handler_ = std::move(handler);
}

void WinScreen::SetMousePointer(int32_t pointer) {
  pointer_ = pointer;
  SetCursor(LoadCursorW(nullptr, pointer == host::vbHourglass ? IDC_WAIT : IDC_ARROW));
}

float WinScreen::TwipsPerPixelX() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  // 1440 twips to the inch; 96 dots per inch when the screen does not say.
  return 1440.0f / static_cast<float>(dpi > 0 ? dpi : 96);
}

}  // namespace trevlin::win
