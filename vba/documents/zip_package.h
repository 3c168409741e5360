// The parts of a zip package (the container of the Open XML documents, ECMA-376's Open Packaging
// Conventions), read from its central directory and inflated with zlib.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::vba {

class ZipPackage {
 public:
  struct Part {
    std::string name;  // as stored, without a leading "/"
    uint16_t flags = 0;
    uint16_t method = 0;
    uint32_t crc = 0;
    uint32_t compressed_size = 0;
    uint32_t size = 0;
    uint32_t local_offset = 0;
  };

  // The records' signatures, and the two methods read.
  static constexpr uint32_t kLocalHeader = 0x04034B50;
  static constexpr uint32_t kCentralHeader = 0x02014B50;
  static constexpr uint32_t kEndOfDirectory = 0x06054B50;
  static constexpr uint16_t kStored = 0;
  static constexpr uint16_t kDeflated = 8;

  // True when the bytes open with a zip file's first local header.
  static bool HasSignature(std::string_view bytes);

  // Reads the central directory of the bytes, which must outlive the package. Fails
  // (FormatError) when there is no end of central directory record, the directory lies outside
  // the file, an entry is cut off, or the package spans disks or needs ZIP64.
  explicit ZipPackage(std::string_view bytes);

  const std::vector<Part>& parts() const { return parts_; }
  // The part of that name, compared without regard to case as package part names are; nothing
  // when there is none.
  const Part* Find(std::string_view name) const;
  // The part's bytes, checked against its size and CRC-32. Fails for an encrypted part, a
  // method other than stored or deflated, a size above limit, and data that does not inflate to
  // exactly its size.
  std::string Read(const Part& part, size_t limit) const;
  // Its first count bytes (fewer when it is shorter), inflated no further: what a part is can be
  // told before it is read. Fails as Read does, but for the size and CRC, which need it all.
  std::string ReadStart(const Part& part, size_t count, size_t limit) const;

 private:
  // The part's stored bytes, after the checks that need none of them inflated.
  std::string_view Data(const Part& part, size_t limit) const;

  std::string_view bytes_;
  std::vector<Part> parts_;
};

}  // namespace trevlin::vba
