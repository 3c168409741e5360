// Windows-1252 to UTF-8 and back, over the runtime's UTF-8 decoder.
#include "runtime/windows1252.h"

#include <array>
#include <cstdint>

#include "runtime/text_utf8.h"

namespace trevlin {
namespace {

// The characters of bytes 0x80 to 0x9F; every other byte is the code point of its own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The Windows-1252 byte of a code point, or -1 when it has none.
int ToWindows1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Runs of ASCII, most of any file, are copied as they are.
    size_t end = i;
    while (end < bytes.size() && static_cast<uint8_t>(bytes[end]) < 0x80) ++end;
    out.append(bytes.substr(i, end - i));
    if (end == bytes.size()) break;
    const auto b = static_cast<uint8_t>(bytes[end]);
    utf8::Append(out, b < 0xA0 ? kHighControls[b - 0x80] : char32_t{b});
    i = end;
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view text, bool* lossy) {
  std::string out;
  out.reserve(text.size());
  bool lost = false;
  for (size_t pos = 0; pos < text.size();) {
    const utf8::Char c = utf8::Decode(text, pos);
    pos += c.length;
    const int b = ToWindows1252(c.value);
    if (b < 0) {
      out += '?';
      lost = true;
    } else {
      out += static_cast<char>(b);
    }
  }
  if (lossy != nullptr) *lossy = lost;
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    const utf8::Char c = utf8::Decode(bytes, pos);
    if (c.value >= utf8::kInvalidByteBase) return false;
    pos += c.length;
  }
  return true;
}

}  // namespace trevlin
