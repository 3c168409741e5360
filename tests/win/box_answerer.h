// Answers the real message boxes of the thread as they open, records their texts, and presses a
// button: a test never waits on a box. Boxes nobody queued an answer for get their first button.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "win/com/utf16.h"
#include "win/windows_api.h"

namespace trevlin::testing {

class BoxAnswerer {
 public:
  struct Box {
    std::string title;
    std::string text;
  };

  BoxAnswerer() {
    current_ = this;
    hook_ = SetWindowsHookExW(WH_CBT, &BoxAnswerer::Hook, nullptr, GetCurrentThreadId());
  }
  ~BoxAnswerer() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;

  // The button (IDOK, IDNO ...) for the next box.
  void Queue(int button) { answers_.push_back(button); }
  const std::vector<Box>& boxes() const { return boxes_; }

 private:
  static BOOL CALLBACK CollectText(HWND child, LPARAM found) {
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    if (lstrcmpiW(className, L"Static") != 0) return TRUE;
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
    auto& longest = *reinterpret_cast<std::wstring*>(found);
    if (text.size() > longest.size()) longest = text;
    return TRUE;
  }

  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && current_) current_->Answer(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  void Answer(HWND box) {
    wchar_t className[16] = {};
    GetClassNameW(box, className, 16);
    if (lstrcmpW(className, L"#32770") != 0) return;
    // A box activates again when it gets the focus back: it is answered once.
    for (HWND seen : answered_) {
      if (seen == box) return;
    }
    answered_.push_back(box);
    wchar_t title[256] = {};
    GetWindowTextW(box, title, 256);
    std::wstring text;
    EnumChildWindows(box, &BoxAnswerer::CollectText, reinterpret_cast<LPARAM>(&text));
    boxes_.push_back({win::Utf8FromUtf16(title), win::Utf8FromUtf16(text)});
    int button = IDOK;
    if (!answers_.empty()) {
      button = answers_.front();
      answers_.pop_front();
    } else if (!GetDlgItem(box, IDOK)) {
      button = GetDlgItem(box, IDYES) ? IDYES : IDCANCEL;
    }
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  }

  static inline BoxAnswerer* current_ = nullptr;
  HHOOK hook_ = nullptr;
  std::deque<int> answers_;
  std::vector<Box> boxes_;
  std::vector<HWND> answered_;
};

}  // namespace trevlin::testing
