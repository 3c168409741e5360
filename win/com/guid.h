// GUIDs from their registry spelling "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", at compile time,
// so host/registration.h's strings stay the one definition of the add-in's GUIDs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "win/windows_api.h"

namespace trevlin::win {

namespace guid_detail {
constexpr uint32_t HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
  throw "not a hexadecimal digit";  // in a constant expression: a compile error
}
constexpr uint32_t Hex(std::string_view text, size_t at, size_t digits) {
  uint32_t value = 0;
  for (size_t i = 0; i < digits; ++i) value = value * 16 + HexDigit(text[at + i]);
  return value;
}
}  // namespace guid_detail

// Only for the well-formed spelling above; anything else fails to compile where it is constant.
constexpr GUID GuidFromString(std::string_view text) {
  using guid_detail::Hex;
  if (text.size() != 38 || text[0] != '{' || text[9] != '-' || text[14] != '-' || text[19] != '-' ||
      text[24] != '-' || text[37] != '}') {
    throw "not a GUID in braces";
  }
  GUID guid{Hex(text, 1, 8),
            static_cast<uint16_t>(Hex(text, 10, 4)),
            static_cast<uint16_t>(Hex(text, 15, 4)),
            {}};
  guid.Data4[0] = static_cast<uint8_t>(Hex(text, 20, 2));
  guid.Data4[1] = static_cast<uint8_t>(Hex(text, 22, 2));
  for (size_t i = 0; i < 6; ++i) guid.Data4[2 + i] = static_cast<uint8_t>(Hex(text, 25 + 2 * i, 2));
  return guid;
}

// The registry spelling, upper case, in braces.
std::wstring GuidString(const GUID& guid);

}  // namespace trevlin::win
