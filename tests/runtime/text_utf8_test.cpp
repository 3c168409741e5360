// Tests of the UTF-8 decoding and encoding that the text primitives share.
#include "runtime/text_utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevlin::utf8 {
namespace {

struct Decoding {
  std::string bytes;
  char32_t value;
  std::size_t length;
};

TEST(Utf8Test, DecodesTheFirstCharacter) {
  const std::vector<Decoding> cases = {
      {"A", U'A', 1},
      {std::string(1, '\0'), 0, 1},
      {"\x7F", 0x7F, 1},
      {"\xC2\x80", 0x80, 2},
      {"ä!", U'ä', 2},
      {"\xDF\xBF", 0x7FF, 2},
      {"\xE0\xA0\x80", 0x800, 3},
      {"€", U'€', 3},
      {"\xED\x9F\xBF", 0xD7FF, 3},
      {"\xEE\x80\x80", 0xE000, 3},
      {"\xEF\xBF\xBF", 0xFFFF, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4},
      {"😀", U'😀', 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
  };
  for (const auto& c : cases) {
    const Char decoded = Decode(c.bytes, 0);
    EXPECT_EQ(decoded.value, c.value) << c.bytes;
    EXPECT_EQ(decoded.length, c.length) << c.bytes;
  }
}

TEST(Utf8Test, TakesOneByteOfASequenceThatIsNotValid) {
  const std::vector<std::string> cases = {
      "\x80",  // continuation byte first
      "\xBF",
      "\xC0\x80",  // overlong forms
      "\xC1\xBF",
      "\xE0\x9F\xBF",
      "\xF0\x8F\xBF\xBF",
      "\xED\xA0\x80",  // surrogates
      "\xED\xBF\xBF",
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xF5\x80\x80\x80",
      "\xFF",
      "\xC3",  // cut short
      "\xE2\x82",
      "\xF0\x9F\x98",
      "\xC3(",  // not continued
      "\xE2\x82(",
  };
  for (const auto& bytes : cases) {
    const Char decoded = Decode(bytes, 0);
    EXPECT_EQ(decoded.value, kInvalidByteBase + static_cast<unsigned char>(bytes[0])) << bytes;
    EXPECT_EQ(decoded.length, 1u) << bytes;
  }
}

TEST(Utf8Test, DecodesAtAPositionWithinTheText) {
  const std::string text = "aä€😀";
  std::vector<char32_t> values;
  for (std::size_t i = 0; i < text.size(); i += Decode(text, i).length) {
    values.push_back(Decode(text, i).value);
  }
  EXPECT_EQ(values, (std::vector<char32_t>{U'a', U'ä', U'€', U'😀'}));
}

TEST(Utf8Test, AppendsWhatDecodeGives) {
  const std::string text = "a\xFFä\xC3€😀\x80";
  std::string again;
  for (std::size_t i = 0; i < text.size();) {
    const Char c = Decode(text, i);
    Append(again, c.value);
    i += c.length;
  }
  EXPECT_EQ(again, text);
}

}  // namespace
}  // namespace trevlin::utf8
