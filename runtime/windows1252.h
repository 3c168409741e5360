// Conversion between Windows-1252 bytes (the editor's file encoding) and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace trevlin {

// Every byte maps to one character, so the conversion never fails. The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the
// same value, as Windows' own conversion does, so all 256 bytes round-trip.
std::string Windows1252ToUtf8(std::string_view bytes);

// A character that Windows-1252 cannot hold becomes "?", and so does each byte that is not part
// of a well-formed UTF-8 sequence (a stray continuation byte, a truncated or overlong sequence,
// an encoded surrogate). *lossy, when given, is set to whether anything became "?" that way.
std::string Utf8ToWindows1252(std::string_view utf8, bool* lossy = nullptr);

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace trevlin
