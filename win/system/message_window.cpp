// The message-only window and its timers.
#include "win/system/message_window.h"

#include "runtime/error.h"
#include "win/com/com_guard.h"
#include "win/com/module_count.h"

namespace trevlin::win {

namespace {
constexpr wchar_t kClassName[] = L"TrevlinMessageWindow";
}

MessageWindow::MessageWindow() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &MessageWindow::Procedure;
  windowClass.hInstance = ThisModule();
  windowClass.lpszClassName = kClassName;
  // A second load in the process finds the class registered: that is no failure.
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    Raise(err::kUnspecified, kRuntimeSource, "The add-in's message window class was refused");
  }
  hwnd_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(),
                          nullptr);
  if (!hwnd_) Raise(err::kUnspecified, kRuntimeSource, "The add-in's message window was refused");
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MessageWindow::~MessageWindow() {
  for (const auto& [id, handler] : timers_) KillTimer(hwnd_, id);
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
  // A DLL's classes outlive it unless it removes them, and a class left behind would point at
  // a procedure of an unloaded DLL. Fails harmlessly while another load's window still uses it.
  UnregisterClassW(kClassName, ThisModule());
}

UINT_PTR MessageWindow::AddTimer(std::function<void()> handler) {
  const UINT_PTR id = nextId_++;
  timers_.emplace(id, std::move(handler));
  return id;
}

void MessageWindow::SetInterval(UINT_PTR id, UINT interval) {
  if (interval == 0) {
    KillTimer(hwnd_, id);
    return;
  }
  if (!SetTimer(hwnd_, id, interval, nullptr)) {
    Raise(err::kUnspecified, kRuntimeSource, "The system refused a timer");
  }
}

void MessageWindow::RemoveTimer(UINT_PTR id) {
  KillTimer(hwnd_, id);
  timers_.erase(id);
}

void MessageWindow::Tick(UINT_PTR id) {
  const auto found = timers_.find(id);
  if (found == timers_.end()) return;
  // A copy: the handler may stop or remove its own timer.
  const std::function<void()> handler = found->second;
  if (handler) RunGuarded("timer", handler);
}

LRESULT CALLBACK MessageWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self) self->Tick(static_cast<UINT_PTR>(wParam));
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace trevlin::win
