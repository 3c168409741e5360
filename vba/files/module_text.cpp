// Small parsers for header and attribute statements.
#include "vba/files/module_text.h"

#include "runtime/text.h"

namespace trevlin::vba {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

// The result is a view into the caller's text; text of blanks alone gives an empty one.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

Words SplitFirstWord(std::string_view line) {
  line = TrimBlanks(line);
  size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  // For a one-word line end equals the line's size, which substr allows, so rest is empty;
  // IsBlockEnd relies on this.
  return {line.substr(0, end), TrimBlanks(line.substr(end))};
}

bool StartsWithKeyword(std::string_view line, std::string_view keyword) {
  return EqualsIgnoreCase(SplitFirstWord(line).first, keyword);
}

std::optional<AttributeLine> ParseAttributeLine(std::string_view line) {
  const Words words = SplitFirstWord(line);
  if (!EqualsIgnoreCase(words.first, "Attribute")) return std::nullopt;
  // The first "=" ends the name, so the value may hold others. `Attribute VB_Name = "Module1"`
  // gives VB_Name and "Module1", still quoted.
  const size_t equals = words.rest.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view name = TrimBlanks(words.rest.substr(0, equals));
  if (name.empty()) return std::nullopt;
  return AttributeLine{name, TrimBlanks(words.rest.substr(equals + 1))};
}

std::string_view WithoutComment(std::string_view value) {
  bool quoted = false;
  for (size_t i = 0; i < value.size(); ++i) {
    // A doubled quote inside a string flips the state twice, so `"a""b'c" ' note` gives
    // `"a""b'c"`.
    if (value[i] == '"') quoted = !quoted;
    if (value[i] == '\'' && !quoted) return TrimBlanks(value.substr(0, i));
  }
  return TrimBlanks(value);
}

std::string_view Unquoted(std::string_view value) {
  // A lone quote is both front and back; the size check returns it unchanged. Doubled quotes
  // inside stay doubled.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace trevlin::vba
