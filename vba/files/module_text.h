// Reading the statements of a component file's header and attribute lines.
#pragma once

#include <optional>
#include <string_view>

namespace trevlin::vba {

// Without leading and trailing spaces and tabs.
std::string_view TrimBlanks(std::string_view text);

// The first blank-separated word of the line, and what follows it (trimmed).
struct Words {
  std::string_view first;
  std::string_view rest;
};
Words SplitFirstWord(std::string_view line);

// A line whose first word is the keyword, compared without regard to case.
bool StartsWithKeyword(std::string_view line, std::string_view keyword);

// A line of the form `Attribute Name = Value`.
struct AttributeLine {
  std::string_view name;
  std::string_view value;  // as written, trimmed
};
// Nothing when the line does not start with the Attribute keyword or has no "=" after a name.
std::optional<AttributeLine> ParseAttributeLine(std::string_view line);

// The text of a value without its trailing comment (an apostrophe outside quotes), trimmed.
std::string_view WithoutComment(std::string_view value);

// The inside of a value written in double quotes; the value itself when it is not quoted.
std::string_view Unquoted(std::string_view value);

}  // namespace trevlin::vba
