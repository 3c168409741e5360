// The system services other than files, dialogs and the clipboard: boxes, strings, repainting,
// the message loop, timers and the screen.
#include "win/system/win_system.h"

#include "host/registration.h"
#include "runtime/error.h"
#include "win/com/utf16.h"
#include "win/system/host_ticked_timer.h"
#include "win/system/message_window.h"
#include "win/system/win_timer.h"

namespace trevlin::win {

WinSystem::WinSystem(HMODULE strings)
    : strings_(strings),
      window_(std::make_shared<MessageWindow>()),
      screen_(MakeRef<WinScreen>()) {}

WinSystem::~WinSystem() = default;

int32_t WinSystem::MsgBox(std::string_view prompt, int32_t buttons, std::string_view title) {
  const std::wstring text = Utf16FromUtf8(prompt);
  const std::wstring caption = Utf16FromUtf8(title.empty() ? host::kTypeLibrary.name : title);
  // The language's button, icon and default-button bits are MessageBox's own.
  const int answer = MessageBoxW(owner_, text.c_str(), caption.c_str(),
                                 static_cast<UINT>(buttons) | MB_SETFOREGROUND);
  if (answer == 0) Raise(err::kOutOfMemory, kRuntimeSource, "The message box could not be shown");
  return answer;
}

host::WindowHandle WinSystem::GetActiveWindow() {
  return HandleOfWindow(::GetActiveWindow());
}

std::string WinSystem::LoadResString(int32_t id) {
  const wchar_t* text = nullptr;
  // With no buffer, LoadStringW gives a pointer into the resource and its length.
  const int length =
      LoadStringW(strings_, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || !text) {
    Raise(err::kInvalidCall, kRuntimeSource, "No string " + std::to_string(id) + " in the table");
  }
  return Utf8FromUtf16({text, static_cast<size_t>(length)});
}

void WinSystem::SetRedraw(host::WindowHandle window, bool redraw) {
  HWND hwnd = WindowOfHandle(window);
  SendMessageW(hwnd, WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
  if (redraw)
    RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::string WinSystem::CurrentDirectory() {
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  std::wstring path(size, L'\0');
  const DWORD length = GetCurrentDirectoryW(size, path.data());
  path.resize(length < size ? length : 0);
  return Utf8FromUtf16(path);
}

void WinSystem::DoEvents() {
  // Bounded: a queue that keeps filling (a timer faster than its handler) cannot hold the
  // caller here.
  constexpr int kMaxMessages = 1000;
  MSG message;
  for (int i = 0; i < kMaxMessages && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
    if (message.message == WM_QUIT) {
      // Not ours to take: put it back for the editor's own loop.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

Ref<host::Timer> WinSystem::CreateTimer() {
  if (timerSource_) return MakeRef<HostTickedTimer>(*timerSource_.get());
  return MakeRef<WinTimer>(window_);
}

Ref<host::Screen> WinSystem::Screen() {
  return screen_;
}

}  // namespace trevlin::win
