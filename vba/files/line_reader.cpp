// Line splitting, text checks and decoding of component files.
#include "vba/files/line_reader.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "runtime/windows1252.h"
#include "vba/files/file_error.h"

namespace trevlin::vba {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void RaiseControl(std::string_view file, size_t line, uint8_t b) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", b);
  RaiseFileError(kInvalidFileFormat, file, line,
                 std::string("control character ") + hex + " (not a text file)");
}

}  // namespace

bool LineSplitter::Next(std::string_view& line) {
  if (pos_ >= bytes_.size()) return false;
  ++line_;
  ascii_ = true;
  const size_t start = pos_;
  size_t continuations = 0;  // UTF-8 bytes that are part of the character before them
  const auto tooLong = [&](size_t i) { return i - start - continuations > kMaxLineLength; };
  size_t i = start;
  for (;;) {
    // Eight bytes at a time past printable ASCII, most of any file: a byte below 0x20, 0x7F or
    // one from 0x80 up sets the high bit of its place. A borrow or carry only comes from such a
    // byte and runs upwards, so the lowest place set is the first such byte. The length is
    // checked a word at a time, so a huge line fails at once.
    while (i + 8 <= bytes_.size() && !tooLong(i)) {
      uint64_t word;
      std::memcpy(&word, bytes_.data() + i, sizeof word);
      constexpr uint64_t kOnes = 0x0101010101010101u;
      const uint64_t found = ((word - 0x20 * kOnes) | word | (word + kOnes)) & (0x80 * kOnes);
      if (found == 0) {
        i += 8;
        continue;
      }
      if constexpr (std::endian::native == std::endian::little) {
        i += static_cast<size_t>(std::countr_zero(found)) / 8;
      }
      break;
    }
    if (i >= bytes_.size() || tooLong(i)) break;
    const auto b = static_cast<uint8_t>(bytes_[i]);
    if (b >= 0x20 && b < 0x7F) {
      ++i;
      continue;
    }
    if (b >= 0x80) {
      ascii_ = false;
      if (utf8_ && (b & 0xC0) == 0x80) ++continuations;
      ++i;
      continue;
    }
    if (b == '\n' || b == '\r') {
      line = bytes_.substr(start, i - start);
      size_t last = i;
      // A run of CRs is looked over once: when no LF ends it, each of its CRs is a break of its
      // own, and the CRs after this one need not be looked over again.
      if (b == '\r' && i >= lone_crs_end_) {
        while (last + 1 < bytes_.size() && bytes_[last + 1] == '\r') ++last;
        if (last + 1 < bytes_.size() && bytes_[last + 1] == '\n') {
          ++last;
        } else {
          lone_crs_end_ = last + 1;
          last = i;
        }
      }
      pos_ = last + 1;
      return true;
    }
    if (b != '\t') RaiseControl(file_name_, line_, b);
    ++i;
  }
  if (tooLong(i)) {
    RaiseFileError(kInvalidFileFormat, file_name_, line_,
                   "line longer than " + std::to_string(kMaxLineLength) + " characters");
  }
  line = bytes_.substr(start);
  pos_ = bytes_.size();
  return true;
}

TextBody FindTextBody(std::string_view bytes) {
  if (!bytes.starts_with(kByteOrderMark)) return {bytes, false};
  bytes.remove_prefix(kByteOrderMark.size());
  return {bytes, IsValidUtf8(bytes)};
}

void DecodeLine(std::string_view line, bool utf8, const CodePage& code_page,
                std::string_view file_name, size_t number, std::string& out) {
  out.clear();
  if (utf8) {
    out += line;
    return;
  }
  if (!code_page.Decode(line, out)) {
    RaiseFileError(kInvalidFileFormat, file_name, number,
                   "bytes that are not text in code page " + std::to_string(code_page.number()));
  }
}

std::vector<std::string> ReadTextLines(std::string_view bytes, std::string_view file_name,
                                       TextEncoding encoding, const CodePage& code_page) {
  TextBody body = FindTextBody(bytes);
  if (encoding == TextEncoding::kUtf8 && !body.utf8) body.utf8 = IsValidUtf8(body.bytes);
  std::vector<std::string> lines;
  LineSplitter splitter(body.bytes, file_name, body.utf8);
  std::string_view line;
  std::string text;
  while (splitter.Next(line)) {
    DecodeLine(line, body.utf8 || splitter.ascii(), code_page, file_name, splitter.line(), text);
    lines.push_back(text);
  }
  return lines;
}

}  // namespace trevlin::vba
