// Bstr: an owned BSTR, made from and read as UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "win/windows_api.h"

namespace trevlin::win {

class Bstr {
 public:
  Bstr() = default;
  // Raises 7 (out of memory) when the string cannot be allocated.
  explicit Bstr(std::string_view utf8);
  explicit Bstr(std::wstring_view text);
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  Bstr(Bstr&& other) noexcept : bstr_(std::exchange(other.bstr_, nullptr)) {}
  Bstr& operator=(Bstr&& other) noexcept {
    std::swap(bstr_, other.bstr_);
    return *this;
  }
  ~Bstr() { SysFreeString(bstr_); }

  // Takes over a BSTR the caller owns.
  static Bstr Adopt(BSTR bstr) {
    Bstr owner;
    owner.bstr_ = bstr;
    return owner;
  }

  BSTR get() const { return bstr_; }
  BSTR Detach() { return std::exchange(bstr_, nullptr); }
  BSTR* Put() {
    SysFreeString(std::exchange(bstr_, nullptr));
    return &bstr_;
  }
  std::wstring_view View() const { return {bstr_ ? bstr_ : L"", SysStringLen(bstr_)}; }
  std::string Utf8() const;

 private:
  BSTR bstr_ = nullptr;
};

// The text of a BSTR that the caller keeps; a null BSTR is "".
std::string Utf8FromBstr(BSTR bstr);

}  // namespace trevlin::win
