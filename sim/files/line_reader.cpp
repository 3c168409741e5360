// Line splitting, text checks and decoding of component files.
#include "sim/files/line_reader.h"

#include <cstdint>
#include <cstdio>

#include "runtime/windows1252.h"
#include "sim/files/file_error.h"

namespace trevlin::sim {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void RaiseControl(std::string_view file, size_t line, uint8_t b) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", b);
  RaiseFileError(kInvalidFileFormat, file, line,
                 std::string("control character ") + hex + " (not a text file)");
}

}  // namespace

std::vector<std::string> ReadTextLines(std::string_view bytes, std::string_view file_name,
                                       TextEncoding encoding) {
  bool utf8 = false;
  if (bytes.starts_with(kByteOrderMark)) {
    bytes.remove_prefix(kByteOrderMark.size());
    utf8 = IsValidUtf8(bytes);
  } else if (encoding == TextEncoding::kUtf8) {
    utf8 = IsValidUtf8(bytes);
  }

  std::vector<std::string> lines;
  size_t start = 0;
  size_t length = 0;  // in characters
  bool high = false;  // the line has a byte above ASCII
  auto end_line = [&](size_t end) {
    const std::string_view text = bytes.substr(start, end - start);
    lines.push_back(utf8 || !high ? std::string(text) : Windows1252ToUtf8(text));
    length = 0;
    high = false;
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    if (b >= 0x80) {
      high = true;
      // A UTF-8 continuation byte is part of the character before it.
      if (utf8 && (b & 0xC0) == 0x80) continue;
    } else if (b < 0x20 || b == 0x7F) {
      if (b == '\n' || b == '\r') {
        size_t last = i;
        if (b == '\r') {
          while (last + 1 < bytes.size() && bytes[last + 1] == '\r') ++last;
          last = last + 1 < bytes.size() && bytes[last + 1] == '\n' ? last + 1 : i;
        }
        end_line(i);
        i = last;
        start = i + 1;
        continue;
      }
      if (b != '\t') RaiseControl(file_name, lines.size() + 1, b);
    }
    if (++length > kMaxLineLength) {
      RaiseFileError(kInvalidFileFormat, file_name, lines.size() + 1,
                     "line longer than " + std::to_string(kMaxLineLength) + " characters");
    }
  }
  if (start < bytes.size()) end_line(bytes.size());
  return lines;
}

}  // namespace trevlin::sim
