// Decoding and encoding of UTF-8, one character at a time, for the text primitives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trevlin::utf8 {

// A byte that does not start a valid sequence stands for itself as one character, with a value
// above every code point: text primitives keep such bytes instead of failing on them.
inline constexpr char32_t kInvalidByteBase = 0x110000;

struct Char {
  char32_t value;
  std::size_t length;  // bytes taken from the text, 1 to 4
};

// The character that starts at text[pos] (pos < text.size()). Overlong forms, surrogates and
// values above U+10FFFF are not valid, so their first byte comes back as an invalid byte.
inline Char Decode(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return {b0, 1};
  const Char invalid{kInvalidByteBase + b0, 1};
  const std::size_t left = text.size() - pos;
  const auto continues = [&](std::size_t k, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return k < left && byte(k) >= low && byte(k) <= high;
  };
  if (b0 < 0xC2) return invalid;
  if (b0 < 0xE0) {
    if (!continues(1)) return invalid;
    return {static_cast<char32_t>((b0 & 0x1F) << 6 | (byte(1) & 0x3F)), 2};
  }
  if (b0 < 0xF0) {
    const unsigned char low = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = b0 == 0xED ? 0x9F : 0xBF;
    if (!continues(1, low, high) || !continues(2)) return invalid;
    return {static_cast<char32_t>((b0 & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F)), 3};
  }
  if (b0 < 0xF5) {
    const unsigned char low = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = b0 == 0xF4 ? 0x8F : 0xBF;
    if (!continues(1, low, high) || !continues(2) || !continues(3)) return invalid;
    return {static_cast<char32_t>((b0 & 0x07) << 18 | (byte(1) & 0x3F) << 12 |
                                  (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F)),
            4};
  }
  return invalid;
}

// Appends a character as Decode gave it: a code point encoded, an invalid byte as it was.
inline void Append(std::string& out, char32_t c) {
  if (c >= kInvalidByteBase) {
    out += static_cast<char>(c - kInvalidByteBase);
  } else if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace trevlin::utf8
