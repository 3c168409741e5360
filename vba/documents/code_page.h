// Text in a Windows code page, as a VBA project stores its names and source, decoded to UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vba/files/code_page.h"

namespace trevlin::vba {

// What a project's code page 0 stands for: the system's ANSI code page, which the simulated
// editor fixes at Windows-1252 so that every machine reads a document alike.
inline constexpr uint32_t kSystemAnsiCodePage = 1252;

struct DecodedText {
  std::string utf8;
  // Some bytes were not a character of the code page; each such sequence became U+FFFD.
  bool lossy = false;
};

// Through the component files' CodePage (Windows-1252 by the runtime's table, UTF-8 by checking,
// others by the system's converter); bytes that are no character of the code page become U+FFFD
// and make the text lossy. Fails (FormatError) for a code page the system cannot convert.
DecodedText DecodeCodePage(std::string_view bytes, uint32_t code_page);
// The same through a code page already open, which counts the converter's calls.
DecodedText DecodeCodePage(std::string_view bytes, const CodePage& code_page);

}  // namespace trevlin::vba
