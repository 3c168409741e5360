// JSON strings and fields, written as the tree's JSON needs them.
#include "scenario/json_writer.h"

#include "runtime/text_utf8.h"

namespace trevlin::scenario {

// Text as a JSON string; bytes that are not UTF-8 become U+FFFD so the document stays valid.
// Runs of plain ASCII are copied at once.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t plain = 0;  // the start of the run not yet copied
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') {
      ++pos;
      continue;
    }
    const utf8::Char c = utf8::Decode(text, pos);
    if (c.value >= 0x80 && c.value < utf8::kInvalidByteBase) {
      pos += c.length;
      continue;
    }
    out.append(text.substr(plain, pos - plain));
    if (c.value >= utf8::kInvalidByteBase) {
      out += "\\ufffd";
    } else if (c.value == '"' || c.value == '\\') {
      out += '\\';
      out += static_cast<char>(c.value);
    } else {
      constexpr std::string_view kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c.value >> 4];
      out += kHex[c.value & 0xF];
    }
    pos += c.length;
    plain = pos;
  }
  out.append(text.substr(plain));
  out += '"';
}

void AppendJsonField(std::string& out, std::string_view name, std::string_view value) {
  out += '"';
  out += name;
  out += "\":";
  AppendJsonString(out, value);
  out += ',';
}

void AppendJsonField(std::string& out, std::string_view name, bool value) {
  out += '"';
  out += name;
  out += "\":";
  out += value ? "true" : "false";
  out += ',';
}

}  // namespace trevlin::scenario
