// The code page of a project's component files, and converting its bytes to and from UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace trevlin::vba {

// The editor writes component files in the ANSI code page of the system it runs on; on the
// systems most projects come from that is Windows-1252.
inline constexpr int32_t kDefaultCodePage = 1252;
inline constexpr int32_t kUtf8CodePage = 65001;

class SystemCodePage;

// Windows-1252 converts through the runtime's own table (the same characters that Windows gives
// it, the five bytes it leaves undefined included), UTF-8 (65001) by checking, every other code
// page through the system's converter (iconv on Linux, MultiByteToWideChar and
// WideCharToMultiByte on Windows). Not for use by two threads at once.
class CodePage {
 public:
  // Raises 5 "code page N is not one this system can convert" for a code page the system does
  // not know.
  explicit CodePage(int32_t number = kDefaultCodePage);
  ~CodePage();
  CodePage(CodePage&&) noexcept;
  CodePage& operator=(CodePage&&) noexcept;

  int32_t number() const { return number_; }

  // Appends the UTF-8 of the bytes; false, with out as it was, when they are not text in this
  // code page (a lead byte without its trail byte, a byte the code page does not define).
  bool Decode(std::string_view bytes, std::string& out) const;

  // Appends the bytes of the UTF-8 text in this code page. When a character has no place in it,
  // out is left as it was and the result is the byte offset of that character in utf8 (bytes
  // that are not UTF-8 count as such a character); nothing when every character was written.
  std::optional<std::size_t> Encode(std::string_view utf8, std::string& out) const;

  // How many times the system's converter has been called: what a text has cost.
  std::size_t system_calls() const { return system_calls_; }

 private:
  int32_t number_;
  std::unique_ptr<SystemCodePage> system_;  // for a code page other than 1252 and 65001
  mutable std::size_t system_calls_ = 0;
};

// Whether the system's converter knows the code page.
bool IsKnownCodePage(int32_t number);

// The number written in a setting ("950", " 1252 "), if it is a code page the system knows;
// nothing otherwise.
std::optional<int32_t> ParseCodePage(std::string_view text);

}  // namespace trevlin::vba
