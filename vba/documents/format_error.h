// The failure of a document's reader: what is wrong, before the file is named.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace trevlin::vba {

// Thrown by the readers of the formats inside a document; the document's reader adds the file's
// name and raises the editor's error.
class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] inline void FailFormat(const std::string& what) {
  throw FormatError(what);
}

// 0x followed by that many upper-case hex digits, as the formats' documents write numbers.
inline std::string HexNumber(uint32_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "0x";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    text += kDigits[(value >> shift) & 0xF];
  return text;
}

}  // namespace trevlin::vba
