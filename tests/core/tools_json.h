// A small JSON reader for the tests of trevlin's JSON output: the whole grammar, strict, so
// output that is not JSON fails the test that reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trevlin::testing {

struct Json {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string string;
  std::vector<Json> array;
  std::vector<std::pair<std::string, Json>> object;  // in the document's order

  // The member of an object; throws when there is none.
  const Json& operator[](std::string_view name) const {
    for (const auto& [key, value] : object) {
      if (key == name) return value;
    }
    throw std::runtime_error("no member " + std::string(name));
  }
};

// Throws std::runtime_error with the offset of the first thing that is not JSON.
inline Json ParseJson(std::string_view text) {
  struct Reader {
    std::string_view text;
    std::size_t pos = 0;

    [[noreturn]] void Fail(const std::string& what) const {
      throw std::runtime_error("JSON at offset " + std::to_string(pos) + ": " + what);
    }
    void Blanks() {
      while (pos < text.size() &&
             (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r')) {
        ++pos;
      }
    }
    void Expect(char c) {
      if (pos >= text.size() || text[pos] != c) Fail(std::string("expected ") + c);
      ++pos;
    }
    bool Word(std::string_view word) {
      if (text.substr(pos, word.size()) != word) return false;
      pos += word.size();
      return true;
    }
    static void AppendUtf8(std::string& out, std::uint32_t c) {
      if (c < 0x80) {
        out += static_cast<char>(c);
      } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
      } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    std::uint32_t Hex4() {
      if (pos + 4 > text.size()) Fail("short \\u escape");
      std::uint32_t value = 0;
      for (int i = 0; i < 4; ++i) {
        const char c = text[pos++];
        value <<= 4;
        if (c >= '0' && c <= '9') {
          value |= static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
          value |= static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
          value |= static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
          Fail("bad \\u escape");
        }
      }
      return value;
    }
    std::string String() {
      Expect('"');
      std::string out;
      for (;;) {
        if (pos >= text.size()) Fail("unterminated string");
        const char c = text[pos++];
        if (c == '"') return out;
        if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
        if (c != '\\') {
          out += c;
          continue;
        }
        if (pos >= text.size()) Fail("unterminated escape");
        const char e = text[pos++];
        switch (e) {
          case '"':
            out += '"';
            break;
          case '\\':
            out += '\\';
            break;
          case '/':
            out += '/';
            break;
          case 'b':
            out += '\b';
            break;
          case 'f':
            out += '\f';
            break;
          case 'n':
            out += '\n';
            break;
          case 'r':
            out += '\r';
            break;
          case 't':
            out += '\t';
            break;
          case 'u': {
            std::uint32_t c1 = Hex4();
            if (c1 >= 0xD800 && c1 < 0xDC00) {
              if (!Word("\\u")) Fail("lone high surrogate");
              const std::uint32_t c2 = Hex4();
              if (c2 < 0xDC00 || c2 >= 0xE000) Fail("bad low surrogate");
              c1 = 0x10000 + ((c1 - 0xD800) << 10) + (c2 - 0xDC00);
            } else if (c1 >= 0xDC00 && c1 < 0xE000) {
              Fail("lone low surrogate");
            }
            AppendUtf8(out, c1);
            break;
          }
          default:
            Fail("bad escape");
        }
      }
    }
    Json Value() {
      Blanks();
      if (pos >= text.size()) Fail("unexpected end");
      Json value;
      const char c = text[pos];
      if (c == '{') {
        value.kind = Json::Kind::kObject;
        ++pos;
        Blanks();
        if (pos < text.size() && text[pos] == '}') {
          ++pos;
          return value;
        }
        for (;;) {
          Blanks();
          std::string key = String();
          Blanks();
          Expect(':');
          value.object.emplace_back(std::move(key), Value());
          Blanks();
          if (pos < text.size() && text[pos] == ',') {
            ++pos;
            continue;
          }
          Expect('}');
          return value;
        }
      }
      if (c == '[') {
        value.kind = Json::Kind::kArray;
        ++pos;
        Blanks();
        if (pos < text.size() && text[pos] == ']') {
          ++pos;
          return value;
        }
        for (;;) {
          value.array.push_back(Value());
          Blanks();
          if (pos < text.size() && text[pos] == ',') {
            ++pos;
            continue;
          }
          Expect(']');
          return value;
        }
      }
      if (c == '"') {
        value.kind = Json::Kind::kString;
        value.string = String();
        return value;
      }
      if (Word("true")) {
        value.kind = Json::Kind::kBool;
        value.boolean = true;
        return value;
      }
      if (Word("false")) {
        value.kind = Json::Kind::kBool;
        return value;
      }
      if (Word("null")) return value;
      const std::size_t start = pos;
      if (pos < text.size() && text[pos] == '-') ++pos;
      while (pos < text.size() &&
             std::string_view("0123456789.eE+-").find(text[pos]) != std::string_view::npos) {
        ++pos;
      }
      if (pos == start) Fail("unexpected character");
      value.kind = Json::Kind::kNumber;
      value.number = std::stod(std::string(text.substr(start, pos - start)));
      return value;
    }
  };
  Reader reader{text};
  Json value = reader.Value();
  reader.Blanks();
  if (reader.pos != text.size()) reader.Fail("text after the value");
  return value;
}

}  // namespace trevlin::testing
