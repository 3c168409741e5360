// Converting between UTF-16LE and UTF-8 a unit at a time.
#include "vba/documents/utf16.h"

#include <cstdint>

#include "runtime/text_utf8.h"

namespace trevlin::vba {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUnit(std::string& out, char32_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

}  // namespace

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  const auto unit = [&](size_t i) {
    return static_cast<char32_t>(static_cast<uint8_t>(bytes[i]) |
                                 (static_cast<uint8_t>(bytes[i + 1]) << 8));
  };
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    utf8::Append(out, u >= 0xD800 && u < 0xE000 ? kReplacement : u);
  }
  if (i < bytes.size()) utf8::Append(out, kReplacement);
  return out;
}

std::string Utf8ToUtf16Le(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() * 2);
  for (size_t i = 0; i < utf8.size();) {
    const utf8::Char c = utf8::Decode(utf8, i);
    i += c.length;
    const char32_t value = c.value >= utf8::kInvalidByteBase ? kReplacement : c.value;
    if (value < 0x10000) {
      AppendUnit(out, value);
    } else {
      AppendUnit(out, 0xD800 + ((value - 0x10000) >> 10));
      AppendUnit(out, 0xDC00 + ((value - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace trevlin::vba
