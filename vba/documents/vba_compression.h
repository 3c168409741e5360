// Decompressing the VBA project's compressed containers ([MS-OVBA] 2.4.1): the dir stream and
// the source code of every module.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trevlin::vba {

// A module's source is below 64 K lines of 1023 characters; nothing in a project decompresses
// to more, so a container that claims more is broken, not large.
inline constexpr size_t kMaxDecompressedSize = size_t{64} << 20;

// The bytes a compressed container holds. Fails (FormatError naming it as `what`, with the
// byte) when it does not open with the signature byte 1, a chunk header's signature is not
// 0b011, a raw chunk is shorter than 4096 bytes, a copy token reaches before its chunk or
// comes cut off, a chunk decompresses to more than 4096 bytes, or the whole to more than limit.
// A last chunk cut short by the container's end decompresses as far as it goes (2.4.1.3.1).
std::string DecompressContainer(std::string_view container, std::string_view what,
                                size_t limit = kMaxDecompressedSize);

// The copy token's split for a chunk that has decompressed `difference` bytes so far
// (2.4.1.3.19.1): how many low bits hold the length.
int CopyTokenLengthBits(size_t difference);

}  // namespace trevlin::vba
