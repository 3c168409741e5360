// Writing the tree as JSON: strings with their escapes, and fields of an object, each followed by
// a comma.
#pragma once

#include <string>
#include <string_view>

namespace trevlin::scenario {

// Text as a JSON string; bytes that are not UTF-8 become U+FFFD so the document stays valid.
void AppendJsonString(std::string& out, std::string_view text);
// "name":value, with the comma after it.
void AppendJsonField(std::string& out, std::string_view name, std::string_view value);
void AppendJsonField(std::string& out, std::string_view name, bool value);

}  // namespace trevlin::scenario
