// Text written as a JSON string, for every layer that writes JSON.
#pragma once

#include <string>
#include <string_view>

namespace trevlin {

// Appends the text as a JSON string, quotes included: '"' and '\' escaped, control characters as
// \u00XX, bytes that are not UTF-8 as \ufffd, so the document stays valid whatever the text.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace trevlin
