// UTF-16LE, the encoding of the compound file's names and of the dir stream's Unicode records.
#pragma once

#include <string>
#include <string_view>

namespace trevlin::vba {

// A lone surrogate, and an odd byte at the end, become U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes);

// Bytes that are not valid UTF-8 become U+FFFD.
std::string Utf8ToUtf16Le(std::string_view utf8);

}  // namespace trevlin::vba
