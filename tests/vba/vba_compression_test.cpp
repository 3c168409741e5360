// MS-OVBA's compression: its published worked examples, round trips through the fixtures'
// compressor, and broken containers.
#include "vba/documents/vba_compression.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/fixtures/document_writer.h"
#include "vba/documents/format_error.h"

namespace trevlin::vba {
namespace {

// Takes ints because a value such as 0xB0 in braces would be a narrowing error where char is
// signed. Appending one char at a time keeps zero bytes, which a C string would end at.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out += static_cast<char>(v);
  return out;
}

// [MS-OVBA] 3.2.1 and 3.2.2: the published containers decompress to the published text.
TEST(VbaCompressionTest, DecompressesThePublishedExamples) {
  // After the signature byte, 19 B0 is the little-endian header 0xB019. Its low 12 bits, 25, plus
  // 3 give a chunk of 28 bytes with the header. Each 00 that follows is a flag byte announcing
  // literals only, so nothing is copied.
  EXPECT_EQ(DecompressContainer(Bytes({0x01, 0x19, 0xB0, 0x00, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66,
                                       0x67, 0x68, 0x00, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
                                       0x70, 0x00, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x2E}),
                                "example"),
            "abcdefghijklmnopqrstuv.");
  // This one has copy tokens. Flag byte 0x82 marks items 1 and 7 of its group as copies. The
  // first, 00 70, is 0x7000 and comes after 9 decoded bytes: offset 7 + 1 = 8, length 0 + 3 = 3,
  // which repeats the "aaa" after the "#".
  EXPECT_EQ(DecompressContainer(
                Bytes({0x01, 0x2F, 0xB0, 0x00, 0x23, 0x61, 0x61, 0x61, 0x62, 0x63, 0x64, 0x65, 0x82,
                       0x66, 0x00, 0x70, 0x61, 0x67, 0x68, 0x69, 0x6A, 0x01, 0x38, 0x08, 0x61, 0x6B,
                       0x6C, 0x00, 0x20, 0x6D, 0x6E, 0x6F, 0x70, 0x06, 0x71, 0x02, 0x70, 0x04, 0x00,
                       0x72, 0x73, 0x74, 0x75, 0x76, 0x10, 0x77, 0x78, 0x79, 0x7A, 0x00, 0x2C}),
                "example"),
            "#aaabcdefaaaaghijaaaaaklaaamnopqaaaaaaaaaaaarstuvwxyzaaa");
}

// The standard fixes the output of mt19937 for a given seed, so a failing case fails the same way
// on every platform.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string out(size, '\0');
  for (char& c : out) c = static_cast<char>(random());
  return out;
}

std::string Repeated(std::string_view text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

TEST(VbaCompressionTest, RoundTripsThroughTheCompressor) {
  struct Case {
    const char* name;
    std::string data;
  };
  // Sizes are chosen around the 4096 bytes a chunk can hold. For the exact chunk, 273 lines of 15
  // bytes make 4095 and one space fills it. The last case leaves 100 bytes, fewer than a raw chunk
  // must have.
  const Case cases[] = {
      {"empty", ""},
      {"one byte", "x"},
      {"a run that copies over itself", std::string(5000, 'a')},
      {"exactly one chunk", Repeated("Dim x As Long\r\n", 4096 / 15) + std::string(4096 % 15, ' ')},
      {"a chunk and one byte", Repeated("Public Sub A()\r\nEnd Sub\r\n", 164) + "z"},
      {"code over many chunks", Repeated("    total = total + Cells(row, 3).Value ' sum\r\n", 900)},
      {"incompressible: raw chunks", RandomBytes(3 * 4096, 7)},
      {"incompressible tail after a raw chunk", RandomBytes(4096 + 100, 8)},
  };
  for (const Case& c : cases) {
    const std::string compressed = test::CompressContainer(c.data);
    EXPECT_EQ(DecompressContainer(compressed, c.name), c.data) << c.name;
  }
}

TEST(VbaCompressionTest, BrokenContainersFailNamingWhatIsWrong) {
  const std::string good = test::CompressContainer(Repeated("abcabc", 100));
  std::string bad_signature = good;
  // Byte 2 is the high half of the first chunk header. The mask keeps its flag and size bits, and
  // 0x20 puts 0b010 where 0b011 belongs, so only the signature is wrong.
  bad_signature[2] = static_cast<char>((bad_signature[2] & 0x8F) | 0x20);
  // A copy token as the chunk's first token reaches before it.
  const std::string before_chunk = Bytes({0x01, 0x02, 0xB0, 0x01, 0x00, 0x10});
  // One byte, then a copy of it 4098 long; or 4095 long, making the chunk full, then one more.
  const std::string overflow = Bytes({0x01, 0x03, 0xB0, 0x02, 'a', 0xFF, 0x0F});
  // After one decoded byte a token has 4 bits of offset and 12 of length. 0x0FFC therefore copies
  // 4092 + 3 = 4095 bytes, and "b" would be byte 4097.
  const std::string one_more = Bytes({0x01, 0x04, 0xB0, 0x02, 'a', 0xFC, 0x0F, 'b'});
  // Header 0x3FFF has the compressed bit clear and announces 4095 + 3 = 4098 bytes, header
  // included, but only 100 data bytes follow.
  const std::string short_raw = Bytes({0x01, 0xFF, 0x3F}) + std::string(100, 'r');
  // The flag byte promises a copy token after "a", which takes two bytes, and only one is left.
  const std::string cut_token = Bytes({0x01, 0x03, 0xB0, 0x02, 'a', 0x00});

  struct Case {
    const char* name;
    std::string container;
    const char* message;
  };
  const Case cases[] = {
      {"no signature byte", std::string("\x02", 1) + good.substr(1), "signature byte is not 0x01"},
      {"empty", "", "signature byte is not 0x01"},
      {"chunk signature", bad_signature, "without its signature 0b011"},
      {"token before its chunk", before_chunk, "reaches before its chunk"},
      {"copy past the chunk's end", overflow, "decompresses past 4096 bytes"},
      {"literal past the chunk's end", one_more, "decompresses past 4096 bytes"},
      {"raw chunk cut short", short_raw, "raw chunk shorter than 4096 bytes"},
      {"header cut off", good + "\x05", "chunk header cut off"},
      {"copy token cut off", cut_token, "copy token cut off"},
  };
  for (const Case& c : cases) {
    try {
      // The result is dropped because only the exception matters; reaching the next line means
      // that the container was accepted.
      DecompressContainer(c.container, "the stream X");
      ADD_FAILURE() << c.name << ": decompressed";
    } catch (const FormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.name << ": " << e.what();
      // The name given by the caller has to lead the message, so that a failure tells which stream
      // was broken.
      EXPECT_TRUE(std::string(e.what()).starts_with("the stream X: ")) << e.what();
    }
  }
}

TEST(VbaCompressionTest, StopsAtTheLimitWithoutMakingMore) {
  const std::string container = test::CompressContainer(std::string(100000, 'a'));
  EXPECT_EQ(DecompressContainer(container, "x", 200000).size(), 100000u);
  // Passing the limit throws; the caller does not get the first 50000 bytes as if they were the
  // whole.
  EXPECT_THROW(DecompressContainer(container, "x", 50000), FormatError);
}

}  // namespace
}  // namespace trevlin::vba
