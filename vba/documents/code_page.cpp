// Decoding a project's code page through the code page of the component files, lenient where
// that one is strict.
#include "vba/documents/code_page.h"

#include "runtime/error.h"
#include "vba/documents/format_error.h"
#include "vba/files/code_page.h"

namespace trevlin::vba {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

CodePage Open(uint32_t number) {
  try {
    return CodePage(static_cast<int32_t>(number));
  } catch (const RuntimeError&) {
    FailFormat("code page " + std::to_string(number) + " cannot be decoded on this system");
  }
}

}  // namespace

DecodedText DecodeCodePage(std::string_view bytes, uint32_t code_page) {
  const CodePage converter = Open(code_page == 0 ? kSystemAnsiCodePage : code_page);
  DecodedText text;
  if (converter.Decode(bytes, text.utf8)) return text;
  // Character by character, a character being one to four bytes, so that only what the code
  // page does not define becomes U+FFFD, the same on every system.
  text.lossy = true;
  for (size_t at = 0; at < bytes.size();) {
    size_t taken = 0;
    for (const size_t length : {1, 2, 4}) {
      if (at + length > bytes.size()) break;
      if (converter.Decode(bytes.substr(at, length), text.utf8)) {
        taken = length;
        break;
      }
    }
    if (taken == 0) {
      text.utf8 += kReplacement;
      taken = 1;
    }
    at += taken;
  }
  return text;
}

}  // namespace trevlin::vba
