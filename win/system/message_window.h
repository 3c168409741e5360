// The add-in's message-only window: the owner of its timers and of the clipboard while the add-in
// writes to it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "win/windows_api.h"

namespace trevlin::win {

class MessageWindow {
 public:
  // Raises when the window cannot be made.
  MessageWindow();
  ~MessageWindow();
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  HWND hwnd() const { return hwnd_; }

  // A new timer id, stopped; its handler runs inside the window procedure's guard.
  UINT_PTR AddTimer(std::function<void()> handler);
  // Starts (interval > 0) or stops (0) the timer; raises when the system refuses.
  void SetInterval(UINT_PTR id, UINT interval);
  void RemoveTimer(UINT_PTR id);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Tick(UINT_PTR id);

  HWND hwnd_ = nullptr;
  UINT_PTR nextId_ = 1;
  std::map<UINT_PTR, std::function<void()>> timers_;
};

}  // namespace trevlin::win
