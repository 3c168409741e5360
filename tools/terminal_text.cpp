// Control characters and stray bytes written as escapes for the terminal.
#include "tools/terminal_text.h"

#include <cstdio>

#include "runtime/text_utf8.h"

namespace trevlin::tools {

std::string TerminalText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const utf8::Char c = utf8::Decode(text, pos);
    const std::string_view bytes = text.substr(pos, c.length);
    pos += c.length;
    char escape[12];  // room for any unsigned value, so the release build sees no truncation
    if (c.value >= utf8::kInvalidByteBase) {
      std::snprintf(escape, sizeof escape, "\\x%02X",
                    static_cast<unsigned>(c.value - utf8::kInvalidByteBase));
    } else if ((c.value < 0x20 && c.value != '\t' && c.value != '\n') || c.value == 0x7F) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c.value));
    } else if (c.value >= 0x80 && c.value < 0xA0) {
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c.value));
    } else {
      out += bytes;
      continue;
    }
    out += escape;
  }
  return out;
}

}  // namespace trevlin::tools
