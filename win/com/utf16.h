// UTF-8 and UTF-16 both ways, for the boundary where the core's text meets the system's.
#pragma once

#include <string>
#include <string_view>

namespace trevlin::win {

// Invalid UTF-8 and unpaired surrogates become U+FFFD: text is never refused at the boundary.
std::wstring Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::wstring_view text);

}  // namespace trevlin::win
