// A compound file ([MS-CFB]) read from its bytes: its directory of storages and streams, and the
// contents of each stream.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::vba {

class CompoundFile {
 public:
  enum class Type : uint8_t { kUnused = 0, kStorage = 1, kStream = 2, kRoot = 5 };
  struct Entry {
    std::string name;  // UTF-8
    Type type = Type::kUnused;
    uint32_t left = 0, right = 0, child = 0;  // directory ids; kNoEntry for none
    uint32_t start = 0;                       // first sector (or mini sector)
    uint64_t size = 0;
  };
  static constexpr uint32_t kNoEntry = 0xFFFFFFFF;
  static constexpr uint32_t kRoot = 0;
  // The FAT's marks ([MS-CFB] 2.1) and the sizes a version 3 file uses.
  static constexpr uint32_t kFatSector = 0xFFFFFFFD;
  static constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
  static constexpr uint32_t kFreeSector = 0xFFFFFFFF;
  static constexpr uint32_t kMiniStreamCutoff = 4096;
  static constexpr uint32_t kMiniSectorSize = 64;
  static constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

  // True when the bytes open with the compound file's signature.
  static bool HasSignature(std::string_view bytes);

  // Reads the header, the FAT through the DIFAT, the mini FAT and the directory. Fails
  // (FormatError) for a header that is not a version 3 or 4 compound file, a sector past the end
  // of the file, a sector chain that runs in a cycle or ends early, a directory entry that is
  // malformed or reached twice.
  explicit CompoundFile(std::string bytes);

  const Entry& entry(uint32_t id) const { return entries_[id]; }
  // The entries directly inside a storage, in the directory's tree order.
  std::vector<uint32_t> Children(uint32_t storage) const;
  // The child of that name, compared without regard to case; nothing when there is none.
  std::optional<uint32_t> Child(uint32_t storage, std::string_view name) const;
  // A stream's bytes. Fails when its chain is broken or shorter than its size.
  std::string ReadStream(uint32_t id) const;

 private:
  std::string ReadChain(const std::vector<uint32_t>& table, uint32_t start, uint64_t size,
                        bool mini, const std::string& what) const;
  // The sector's bytes, of which at least `needed` must lie inside the file.
  std::string_view Sector(uint32_t sector, const std::string& what, size_t needed) const;

  std::string bytes_;
  uint32_t sector_size_ = 512;
  uint32_t sector_count_ = 0;  // whole or partial sectors after the header
  std::vector<uint32_t> fat_;
  std::vector<uint32_t> mini_fat_;
  std::vector<Entry> entries_;
  std::string mini_stream_;
};

}  // namespace trevlin::vba
