// host::Timer and host::Screen over Win32.
#pragma once

#include <functional>
#include <memory>

#include "host/controls.h"
#include "win/system/message_window.h"

namespace trevlin::win {

// A SetTimer timer of the message window; it ticks while the thread pumps messages and stops for
// good when the last Ref to it goes.
class WinTimer : public host::Timer {
 public:
  explicit WinTimer(std::shared_ptr<MessageWindow> window);
  ~WinTimer() override;

  int32_t Interval() override { return interval_; }
  // A negative interval raises 380.
  void SetInterval(int32_t milliseconds) override;
  void OnTimer(std::function<void()> handler) override;

 private:
  std::shared_ptr<MessageWindow> window_;
  std::shared_ptr<std::function<void()>> handler_;
  UINT_PTR id_;
  int32_t interval_ = 0;
};

// The mouse pointer is the cursor of the thread; the twips per pixel follow the screen's DPI.
class WinScreen : public host::Screen {
 public:
  int32_t MousePointer() override { return pointer_; }
  // vbHourglass shows the wait cursor; anything else the arrow.
  void SetMousePointer(int32_t pointer) override;
  float TwipsPerPixelX() override;

 private:
  int32_t pointer_ = host::vbDefault;
};

}  // namespace trevlin::win
