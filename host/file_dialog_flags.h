// The flags of the common open and save dialogs, as the dialog record carries them. Kept out of
// host/system.h: code that includes the system's own dialog header, where these names are
// macros, includes only the record.
#pragma once

#include <cstdint>

namespace trevlin::host {

inline constexpr int32_t OFN_READONLY = 0x1;
inline constexpr int32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr int32_t OFN_HIDEREADONLY = 0x4;
inline constexpr int32_t OFN_NOCHANGEDIR = 0x8;
inline constexpr int32_t OFN_ALLOWMULTISELECT = 0x200;
inline constexpr int32_t OFN_PATHMUSTEXIST = 0x800;
inline constexpr int32_t OFN_FILEMUSTEXIST = 0x1000;
inline constexpr int32_t OFN_EXPLORER = 0x80000;
inline constexpr int32_t OFN_LONGNAMES = 0x200000;

}  // namespace trevlin::host
