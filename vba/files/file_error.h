// The errors that reading and writing component files raise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trevlin::vba {

// The editor's "Invalid file format": a file it can read but not understand.
inline constexpr int32_t kInvalidFileFormat = 321;

// Raises number with the description "<file> line <line>: <what>", or "<file>: <what>" when
// line is 0.
[[noreturn]] void RaiseFileError(int32_t number, std::string_view file, size_t line,
                                 std::string_view what);

}  // namespace trevlin::vba
