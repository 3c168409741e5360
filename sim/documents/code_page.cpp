// Decoding a code page with the runtime's Windows-1252 table or the system's converter.
#include "sim/documents/code_page.h"

#ifdef _WIN32
#include <windows.h>

#include <optional>
#else
#include <iconv.h>

#include <cerrno>
#endif

#include "runtime/text_utf8.h"
#include "runtime/windows1252.h"
#include "sim/documents/format_error.h"
#include "sim/documents/utf16.h"

namespace trevlin::sim {
namespace {

constexpr uint32_t kUtf8CodePage = 65001;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// UTF-8 with each invalid byte replaced.
DecodedText CheckedUtf8(std::string_view bytes) {
  DecodedText text;
  text.utf8.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const utf8::Char c = utf8::Decode(bytes, i);
    if (c.value >= utf8::kInvalidByteBase) {
      text.utf8 += kReplacement;
      text.lossy = true;
    } else {
      text.utf8.append(bytes.substr(i, c.length));
    }
    i += c.length;
  }
  return text;
}

[[noreturn]] void Unsupported(uint32_t code_page) {
  FailFormat("code page " + std::to_string(code_page) + " cannot be decoded on this system");
}

#ifdef _WIN32

// The UTF-16 of bytes that are whole characters of the code page; nothing when they are not.
std::optional<std::wstring> StrictDecode(std::string_view bytes, uint32_t code_page) {
  const int size = static_cast<int>(bytes.size());
  const int units =
      MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (units == 0) {
    if (GetLastError() != ERROR_NO_UNICODE_TRANSLATION) Unsupported(code_page);
    return std::nullopt;
  }
  std::wstring wide(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), units);
  return wide;
}

std::string WideToUtf8(const std::wstring& wide) {
  return Utf16LeToUtf8(
      std::string_view(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)));
}

DecodedText SystemDecode(std::string_view bytes, uint32_t code_page) {
  DecodedText text;
  if (bytes.empty()) return text;
  if (const std::optional<std::wstring> wide = StrictDecode(bytes, code_page)) {
    text.utf8 = WideToUtf8(*wide);
    return text;
  }
  // Character by character, so that what the code page does not define becomes U+FFFD as on
  // iconv's path, not the code page's own default character.
  text.lossy = true;
  for (size_t at = 0; at < bytes.size();) {
    size_t taken = 0;
    for (const size_t length : {1, 2, 4}) {
      if (at + length > bytes.size()) break;
      if (const auto wide = StrictDecode(bytes.substr(at, length), code_page)) {
        text.utf8 += WideToUtf8(*wide);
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

#else

DecodedText SystemDecode(std::string_view bytes, uint32_t code_page) {
  const std::string name = "CP" + std::to_string(code_page);
  const iconv_t converter = iconv_open("UTF-8", name.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) Unsupported(code_page);
  DecodedText text;
  std::string buffer(4096, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t in_left = bytes.size();
  while (in_left > 0) {
    char* out = buffer.data();
    size_t out_left = buffer.size();
    const size_t result = iconv(converter, &in, &in_left, &out, &out_left);
    text.utf8.append(buffer.data(), buffer.size() - out_left);
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // A byte the code page does not define, or a sequence cut off at the end: one replacement
    // for it, and on from the next byte.
    text.utf8 += kReplacement;
    text.lossy = true;
    ++in;
    --in_left;
  }
  iconv_close(converter);
  return text;
}

#endif

}  // namespace

DecodedText DecodeCodePage(std::string_view bytes, uint32_t code_page) {
  if (code_page == 0) code_page = kSystemAnsiCodePage;
  if (code_page == 1252) return {Windows1252ToUtf8(bytes), false};
  if (code_page == kUtf8CodePage) return CheckedUtf8(bytes);
  return SystemDecode(bytes, code_page);
}

}  // namespace trevlin::sim
