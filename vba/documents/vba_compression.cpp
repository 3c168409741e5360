// The decompression algorithm of [MS-OVBA] 2.4.1.3.1 to 2.4.1.3.5, with bounds on every read.
#include "vba/documents/vba_compression.h"

#include <algorithm>
#include <cstdint>

#include "vba/documents/byte_reader.h"
#include "vba/documents/format_error.h"

namespace trevlin::vba {
namespace {

constexpr size_t kChunkSize = 4096;

[[noreturn]] void Fail(std::string_view what, size_t at, const std::string& problem) {
  FailFormat(std::string(what) + ": " + problem + " at byte " + std::to_string(at));
}

}  // namespace

int CopyTokenLengthBits(size_t difference) {
  int offset_bits = 4;
  while (offset_bits < 12 && (size_t{1} << offset_bits) < difference) ++offset_bits;
  return 16 - offset_bits;
}

std::string DecompressContainer(std::string_view container, std::string_view what, size_t limit) {
  if (container.empty() || container[0] != 0x01) {
    Fail(what, 0, "no compressed container (its signature byte is not 0x01)");
  }
  std::string out;
  // Source code compresses to about a third; a guess, never a bound.
  out.reserve(std::min(limit, container.size() * 3));
  size_t pos = 1;
  while (pos < container.size()) {
    const size_t chunk_start = pos;
    if (container.size() - pos < 2) Fail(what, pos, "a chunk header cut off");
    const uint16_t header = LoadU16(container, pos);
    if (((header >> 12) & 0x07) != 0x03) {
      Fail(what, pos, "a chunk header without its signature 0b011");
    }
    const size_t chunk_end = std::min(container.size(), pos + (header & 0x0FFF) + 3);
    const bool compressed = (header & 0x8000) != 0;
    pos += 2;
    const size_t decompressed_start = out.size();
    // Room for the chunk, growing as a string would but never past what the limit lets in.
    if (out.capacity() - out.size() < kChunkSize) {
      out.reserve(std::min(std::max(out.capacity() * 2, out.size() + kChunkSize),
                           std::max(limit, out.size()) + kChunkSize));
    }
    if (!compressed) {
      if (chunk_end - pos < kChunkSize) {
        Fail(what, chunk_start, "a raw chunk shorter than 4096 bytes");
      }
      out.append(container.substr(pos, kChunkSize));
      pos += kChunkSize;
    }
    while (compressed && pos < chunk_end) {
      const uint8_t flags = static_cast<uint8_t>(container[pos++]);
      for (int bit = 0; bit < 8 && pos < chunk_end; ++bit) {
        const size_t done = out.size() - decompressed_start;
        if ((flags & (1 << bit)) == 0) {
          if (done >= kChunkSize) Fail(what, pos, "a chunk that decompresses past 4096 bytes");
          out.push_back(container[pos++]);
          continue;
        }
        if (chunk_end - pos < 2) Fail(what, pos, "a copy token cut off");
        const uint16_t token = LoadU16(container, pos);
        const int length_bits = CopyTokenLengthBits(done);
        const size_t length = (token & (0xFFFFu >> (16 - length_bits))) + 3;
        const size_t offset = (token >> length_bits) + 1;
        if (offset > done) Fail(what, pos, "a copy token that reaches before its chunk");
        if (done + length > kChunkSize) {
          Fail(what, pos, "a chunk that decompresses past 4096 bytes");
        }
        // In runs of at most `offset` bytes, so a copy that overlaps the bytes it is making
        // repeats them; reserved first, so the source stays where it is.
        out.reserve(out.size() + length);
        for (size_t from = out.size() - offset, left = length; left > 0;) {
          const size_t run = std::min(left, out.size() - from);
          out.append(out.data() + from, run);
          from += run;
          left -= run;
        }
        pos += 2;
      }
    }
    if (out.size() > limit) {
      Fail(what, chunk_start,
           "more than " + std::to_string(limit >> 20) + " MiB once decompressed, from the chunk");
    }
  }
  return out;
}

}  // namespace trevlin::vba
