// Converting between byte offsets in UTF-8 and the columns of the protocol's encodings.
#include "lsp/text_position.h"

namespace trevlin::lsp {
namespace {

// The bytes of the sequence that starts with this byte; 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// One character of the line from byte at: its bytes, and its UTF-16 code units.
void Step(std::string_view line, std::size_t at, std::size_t& bytes, uint32_t& units) {
  bytes = SequenceLength(static_cast<unsigned char>(line[at]));
  if (at + bytes > line.size()) bytes = 1;
  for (std::size_t i = 1; i < bytes; ++i) {
    if ((static_cast<unsigned char>(line[at + i]) & 0xC0) != 0x80) bytes = 1;
  }
  units = bytes == 4 ? 2 : 1;
}

}  // namespace

uint32_t ColumnOf(std::string_view line, std::size_t byte, PositionEncoding encoding) {
  if (byte > line.size()) byte = line.size();
  if (encoding == PositionEncoding::kUtf8) return static_cast<uint32_t>(byte);
  uint32_t column = 0;
  for (std::size_t at = 0; at < byte;) {
    std::size_t bytes = 1;
    uint32_t units = 1;
    Step(line, at, bytes, units);
    at += bytes;
    column += units;
  }
  return column;
}

std::size_t ByteOf(std::string_view line, uint32_t column, PositionEncoding encoding) {
  if (encoding == PositionEncoding::kUtf8) {
    std::size_t at = column < line.size() ? column : line.size();
    while (at > 0 && at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) {
      --at;
    }
    return at;
  }
  std::size_t at = 0;
  for (uint32_t units_before = 0; at < line.size();) {
    std::size_t bytes = 1;
    uint32_t units = 1;
    Step(line, at, bytes, units);
    if (units_before + units > column) break;
    units_before += units;
    at += bytes;
  }
  return at;
}

}  // namespace trevlin::lsp
