// Little-endian integers read from a span of bytes, every read checked against its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vba/documents/format_error.h"

namespace trevlin::vba {

// Reads forward through bytes; a read past the end fails with what the bytes are (`what`) and
// where the read started.
class ByteReader {
 public:
  ByteReader(std::string_view bytes, std::string_view what) : bytes_(bytes), what_(what) {}

  size_t position() const { return position_; }
  size_t remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return position_ == bytes_.size(); }

  uint8_t U8() { return static_cast<uint8_t>(Take(1)[0]); }
  uint16_t U16() { return static_cast<uint16_t>(Little(Take(2))); }
  uint32_t U32() { return static_cast<uint32_t>(Little(Take(4))); }
  std::string_view Bytes(size_t count) { return Take(count); }

 private:
  static uint64_t Little(std::string_view bytes) {
    uint64_t value = 0;
    for (size_t i = bytes.size(); i > 0; --i) {
      value = (value << 8) | static_cast<uint8_t>(bytes[i - 1]);
    }
    return value;
  }
  std::string_view Take(size_t count) {
    if (count > remaining()) {
      FailFormat(std::string(what_) + " ends at byte " + std::to_string(bytes_.size()) +
                 ", in the middle of " + std::to_string(count) + " bytes read at byte " +
                 std::to_string(position_));
    }
    const std::string_view taken = bytes_.substr(position_, count);
    position_ += count;
    return taken;
  }

  std::string_view bytes_;
  std::string what_;
  size_t position_ = 0;
};

// The little-endian integer at offset; the caller has checked the bounds.
inline uint16_t LoadU16(std::string_view bytes, size_t offset) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) |
                               (static_cast<uint8_t>(bytes[offset + 1]) << 8));
}
inline uint32_t LoadU32(std::string_view bytes, size_t offset) {
  return static_cast<uint32_t>(LoadU16(bytes, offset)) |
         (static_cast<uint32_t>(LoadU16(bytes, offset + 2)) << 16);
}

}  // namespace trevlin::vba
