// Code pages through MultiByteToWideChar and WideCharToMultiByte, the system's converter on
// Windows.
#include <windows.h>

#include <climits>
#include <string>

#include "vba/files/system_code_page.h"

namespace trevlin::vba {

namespace {

// Converts between a code page and UTF-8 by way of UTF-16: ToWide decodes into a wide string, and
// FromWide appends its encoding to the output. Each asks the system for the length first, then
// fills exactly that much. WindowsCodePage chains the two in either direction through one shared
// buffer, so an object must not convert on two threads at once.
bool ToWide(UINT codePage, std::string_view bytes, std::wstring& wide) {
  wide.clear();
  if (bytes.empty()) return true;
  if (bytes.size() > INT_MAX) return false;
  const int length = static_cast<int>(bytes.size());
  const int needed =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
  if (needed <= 0) return false;
  wide.resize(static_cast<std::size_t>(needed));
  return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), length, wide.data(),
                             needed) == needed;
}

// usedDefault is for code pages that have a default character: not UTF-8.
bool FromWide(UINT codePage, const std::wstring& wide, std::string& out) {
  if (wide.empty()) return true;
  // For UTF-8 the system call fails if given this flag or a used-default pointer, so both are for
  // other code pages only. There the flag keeps a character from silently becoming a similar one.
  const bool exact = codePage != CP_UTF8;
  const DWORD flags = exact ? WC_NO_BEST_FIT_CHARS : 0;
  const int length = static_cast<int>(wide.size());
  BOOL usedDefault = FALSE;
  BOOL* used = exact ? &usedDefault : nullptr;
  const int needed =
      WideCharToMultiByte(codePage, flags, wide.data(), length, nullptr, 0, nullptr, used);
  // Leaving before the resize keeps out as it was.
  if (needed <= 0 || usedDefault) return false;
  const std::size_t before = out.size();
  out.resize(before + static_cast<std::size_t>(needed));
  return WideCharToMultiByte(codePage, flags, wide.data(), length, out.data() + before, needed,
                             nullptr, used) == needed &&
         !usedDefault;
}

class WindowsCodePage : public SystemCodePage {
 public:
  explicit WindowsCodePage(UINT number) : number_(number) {}

  bool ToUtf8(std::string_view bytes, std::string& out) override {
    // When decoding fails, FromWide is not run and nothing is appended.
    return ToWide(number_, bytes, wide_) && FromWide(CP_UTF8, wide_, out);
  }
  bool FromUtf8(std::string_view utf8, std::string& out) override {
    return ToWide(CP_UTF8, utf8, wide_) && FromWide(number_, wide_, out);
  }

 private:
  UINT number_;
  std::wstring wide_;  // kept between calls
};

}  // namespace

std::unique_ptr<SystemCodePage> SystemCodePage::Open(int32_t number) {
  const auto codePage = static_cast<UINT>(number);
  if (!IsValidCodePage(codePage)) return nullptr;
  return std::make_unique<WindowsCodePage>(codePage);
}

}  // namespace trevlin::vba
