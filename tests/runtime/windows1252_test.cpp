// Tests of the Windows-1252 conversions: every byte, and the UTF-8 that has no Windows-1252 form.
#include "runtime/windows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevlin {
namespace {

// The characters of bytes 0x80 to 0xFF, written out in this file's UTF-8. The five bytes that
// Windows-1252 leaves undefined are the C1 controls of the same value.
constexpr const char* kHighHalf =
    "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
    "\u0090‘’“”•–—˜™š›œ\u009DžŸ"
    "\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿"
    "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
    "àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ";

// Splits UTF-8 text into its characters.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) out.emplace_back();
    out.back() += c;
  }
  return out;
}

TEST(Windows1252Test, EveryByteBecomesItsCharacter) {
  const std::vector<std::string> high = Characters(kHighHalf);
  ASSERT_EQ(high.size(), 128u);
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string expected = b < 0x80 ? byte : high[b - 0x80];
    EXPECT_EQ(Windows1252ToUtf8(byte), expected) << "byte " << b;
    bool lossy = true;
    EXPECT_EQ(Utf8ToWindows1252(expected, &lossy), byte) << "byte " << b;
    EXPECT_FALSE(lossy) << "byte " << b;
  }
}

TEST(Windows1252Test, AllBytesRoundTripInOneString) {
  std::string all;
  for (int b = 255; b >= 0; --b) all += static_cast<char>(b);
  const std::string utf8 = Windows1252ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  bool lossy = true;
  EXPECT_EQ(Utf8ToWindows1252(utf8, &lossy), all);
  EXPECT_FALSE(lossy);
}

struct Encoding {
  std::string utf8;
  std::string expected;
  bool lossy;
};

TEST(Windows1252Test, WritesQuestionMarksForWhatItCannotHold) {
  const std::vector<Encoding> cases = {
      {"", "", false},
      {"Sub Größe() ' €5",
       "Sub Gr\xF6\xDF"
       "e() ' \x80"
       "5",
       false},
      {"Жук", "???", true},                 // Cyrillic
      {"a😀b", "a?b", true},                 // one character of four bytes: one "?"
      {"\u0080", "?", true},                // a C1 control that 0x80 does not stand for
      {"\u009F", "?", true},                // 0x9F is Ÿ, not U+009F
      {"\u2019\u0152", "\x92\x8C", false},  // ’ Œ
      {"x\x80y", "x?y", true},              // a stray continuation byte
      {"\xC3", "?", true},                  // truncated at the end
      {"\xE2\x82"
       "A",
       "??A", true},                       // truncated before an ASCII letter
      {"\xC0\xAF", "??", true},            // overlong
      {"\xE0\x80\x80", "???", true},       // overlong
      {"\xED\xA0\x80", "???", true},       // a surrogate
      {"\xF4\x90\x80\x80", "????", true},  // past U+10FFFF
      {"\xFF\xFE", "??", true},
      {std::string("a\0b", 3), std::string("a\0b", 3), false},
  };
  for (const Encoding& c : cases) {
    bool lossy = !c.lossy;
    EXPECT_EQ(Utf8ToWindows1252(c.utf8, &lossy), c.expected) << c.utf8;
    EXPECT_EQ(lossy, c.lossy) << c.utf8;
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.expected) << c.utf8;
  }
}

TEST(Windows1252Test, TellsValidUtf8) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", true},
      {"plain", true},
      {"ä€😀\u0081", true},
      {"\xEF\xBF\xBF", true},
      {"\xF4\x8F\xBF\xBF", true},
      {"\xE4", false},  // a Windows-1252 ä
      {"\x80", false},
      {"\xC1\xBF", false},
      {"\xED\xBF\xBF", false},
      {"\xF0\x8F\xBF\xBF", false},
      {"\xF5\x80\x80\x80", false},
  };
  for (const auto& [bytes, valid] : cases) EXPECT_EQ(IsValidUtf8(bytes), valid) << bytes;
}

}  // namespace
}  // namespace trevlin
