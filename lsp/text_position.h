// Positions as the protocol counts them: lines from 0, and columns in the code units of the
// encoding agreed with the client (UTF-16 unless it offers UTF-8).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trevlin::lsp {

enum class PositionEncoding { kUtf16, kUtf8 };

struct Position {
  uint32_t line = 0;
  uint32_t character = 0;

  friend bool operator==(const Position&, const Position&) = default;
};

struct Range {
  Position start;
  Position end;

  friend bool operator==(const Range&, const Range&) = default;
};

// The column of the byte offset in a line of UTF-8 (a byte that is no UTF-8 counts as one unit).
uint32_t ColumnOf(std::string_view line, std::size_t byte, PositionEncoding encoding);
// The byte offset of a column; a column past the end of the line is its end, and one inside a
// character is that character's start.
std::size_t ByteOf(std::string_view line, uint32_t column, PositionEncoding encoding);

}  // namespace trevlin::lsp
