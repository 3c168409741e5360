// Text echoed to a terminal with its control characters made visible.
#pragma once

#include <string>
#include <string_view>

namespace trevlin::tools {

// The text with every control character but tab and line feed (C0, DEL and C1, escape among
// them) and every byte that is no UTF-8 written as \xHH, or \u00HH for a C1 character, so that
// nothing typed or read reaches the terminal as one of its commands. A backslash stays itself:
// the text is for reading, not for reading back.
std::string TerminalText(std::string_view text);

}  // namespace trevlin::tools
