// The compound file's header, FAT, DIFAT, mini FAT and directory ([MS-CFB] 2.2 to 2.6), every
// sector number checked against the file and every chain against cycles.
#include "vba/documents/compound_file.h"

#include <algorithm>

#include "runtime/text.h"
#include "vba/documents/byte_reader.h"
#include "vba/documents/format_error.h"
#include "vba/documents/utf16.h"

namespace trevlin::vba {
namespace {

// Capping sector_count_ at this value keeps the range check in Sector enough to reject the chain
// markers too, since end of chain and free sector are larger numbers.
constexpr uint32_t kMaxRegularSector = 0xFFFFFFFA;
// The entries start at 0x4C and fill the header to its end: 76 + 109 * 4 = 512.
constexpr size_t kHeaderDifatEntries = 109;
constexpr size_t kEntrySize = 128;

std::string Hex(uint32_t value) {
  return HexNumber(value, 8);
}

}  // namespace

// Bytes shorter than the signature give false, so this can be asked before any length check.
bool CompoundFile::HasSignature(std::string_view bytes) {
  return bytes.starts_with(kSignature);
}

// The steps depend on each other: the sector size comes before any sector is read, the FAT before
// the directory's chain can be followed, and the directory before the mini stream, which the root
// entry locates. Any broken step fails the whole construction.
CompoundFile::CompoundFile(std::string bytes) : bytes_(std::move(bytes)) {
  if (bytes_.size() < 512) {
    FailFormat("the compound file is " + std::to_string(bytes_.size()) +
               " bytes, shorter than its 512-byte header");
  }
  if (!HasSignature(bytes_)) FailFormat("no compound file signature");
  const std::string_view header(bytes_.data(), 512);
  const uint16_t major = LoadU16(header, 0x1A);
  const uint16_t sector_shift = LoadU16(header, 0x1E);
  if (LoadU16(header, 0x1C) != 0xFFFE) FailFormat("the compound file's byte order mark is wrong");
  if (!((major == 3 && sector_shift == 9) || (major == 4 && sector_shift == 12))) {
    FailFormat("a compound file of version " + std::to_string(major) + " with sector shift " +
               std::to_string(sector_shift) + " (only 3 with 9, or 4 with 12, exist)");
  }
  // Later code uses the constants for the mini sector size and the cutoff, not the header's
  // fields, so a file with other values must stop here.
  if (LoadU16(header, 0x20) != 6 || LoadU32(header, 0x38) != kMiniStreamCutoff) {
    FailFormat("the compound file's mini sectors are not 64 bytes below 4096");
  }
  sector_size_ = 1u << sector_shift;
  // The header takes the place of one whole sector, and a partly written last sector counts. With
  // 512-byte sectors, 1536 bytes hold 2 sectors and 1537 bytes hold 3.
  sector_count_ = static_cast<uint32_t>(
      std::min<size_t>((bytes_.size() - 1) / sector_size_, kMaxRegularSector));

  // The FAT's sectors: 109 in the header, the rest in the DIFAT's chain of sectors, each ending
  // with the next one's number.
  const uint32_t fat_sectors = LoadU32(header, 0x2C);
  // This bound also limits the memory reserved for the FAT below to about the size of the file.
  if (fat_sectors > sector_count_) {
    FailFormat("the header declares " + std::to_string(fat_sectors) + " FAT sectors in a file of " +
               std::to_string(sector_count_) + " sectors");
  }
  std::vector<uint32_t> fat_sector_ids;
  for (size_t i = 0; i < kHeaderDifatEntries && fat_sector_ids.size() < fat_sectors; ++i) {
    fat_sector_ids.push_back(LoadU32(header, 0x4C + 4 * i));
  }
  std::vector<bool> seen_difat(sector_count_, false);
  // The last four bytes of a DIFAT sector are the link to the next, so 512 bytes give 127 FAT
  // sector numbers and 4096 bytes give 1023.
  const uint32_t per_difat = sector_size_ / 4 - 1;
  // With 109 FAT sectors or fewer the loop does not run, and the header's DIFAT start is never
  // checked. It stops at the declared count, whatever the chain holds after that.
  for (uint32_t difat = LoadU32(header, 0x44); fat_sector_ids.size() < fat_sectors;) {
    if (difat >= sector_count_ || seen_difat[difat]) {
      FailFormat("the DIFAT's chain is broken at sector " + Hex(difat) + " (" +
                 std::to_string(fat_sector_ids.size()) + " of " + std::to_string(fat_sectors) +
                 " FAT sectors found)");
    }
    seen_difat[difat] = true;
    const std::string_view sector = Sector(difat, "the DIFAT", sector_size_);
    for (uint32_t i = 0; i < per_difat && fat_sector_ids.size() < fat_sectors; ++i) {
      fat_sector_ids.push_back(LoadU32(sector, 4 * i));
    }
    difat = LoadU32(sector, 4 * per_difat);
  }
  fat_.reserve(static_cast<size_t>(fat_sectors) * (sector_size_ / 4));
  // The order of the ids matters, because a position in fat_ is a sector number. With 128 entries
  // a sector, the link of sector 300 is entry 44 of the third FAT sector.
  for (const uint32_t id : fat_sector_ids) {
    const std::string_view sector = Sector(id, "the FAT", sector_size_);
    for (uint32_t i = 0; i < sector_size_ / 4; ++i) fat_.push_back(LoadU32(sector, 4 * i));
  }

  // UINT64_MAX means the length is unknown: the chain is read up to its end marker, and each of
  // its sectors must be whole.
  const std::string directory =
      ReadChain(fat_, LoadU32(header, 0x30), UINT64_MAX, false, "the directory");
  for (size_t offset = 0; offset + kEntrySize <= directory.size(); offset += kEntrySize) {
    const std::string_view raw(directory.data() + offset, kEntrySize);
    Entry entry;
    entry.type = static_cast<Type>(static_cast<uint8_t>(raw[0x42]));
    const uint16_t name_bytes = LoadU16(raw, 0x40);
    if (entry.type != Type::kUnused) {
      if (name_bytes > 64 || name_bytes % 2 != 0) {
        FailFormat("directory entry " + std::to_string(entries_.size()) + " has a name of " +
                   std::to_string(name_bytes) + " bytes (at most 64)");
      }
      // The stored length counts the two-byte terminator, which is dropped: "Root Entry" is stored
      // as 22 bytes, of which 20 are decoded. A length of 0 gives an empty name.
      entry.name = Utf16LeToUtf8(raw.substr(0, name_bytes >= 2 ? name_bytes - 2 : 0));
      entry.left = LoadU32(raw, 0x44);
      entry.right = LoadU32(raw, 0x48);
      entry.child = LoadU32(raw, 0x4C);
      entry.start = LoadU32(raw, 0x74);
      // Version 3 writers may leave the high half uninitialised; a version 3 stream is below 2 GB.
      entry.size = major == 3
                       ? LoadU32(raw, 0x78)
                       : (static_cast<uint64_t>(LoadU32(raw, 0x7C)) << 32 | LoadU32(raw, 0x78));
    }
    // Unused entries are kept too, because left, right and child name an entry by its position
    // here.
    entries_.push_back(std::move(entry));
  }
  if (entries_.empty() || entries_[kRoot].type != Type::kRoot) {
    FailFormat("the compound file's directory has no root entry");
  }

  // A count of 0 makes the size 0, and ReadChain then returns nothing without looking at the start
  // sector.
  const uint32_t mini_fat_sectors = LoadU32(header, 0x40);
  const std::string mini_fat =
      ReadChain(fat_, LoadU32(header, 0x3C), static_cast<uint64_t>(mini_fat_sectors) * sector_size_,
                false, "the mini FAT");
  for (size_t i = 0; i + 4 <= mini_fat.size(); i += 4) mini_fat_.push_back(LoadU32(mini_fat, i));
  const Entry& root = entries_[kRoot];
  // The mini stream is itself an ordinary chain in the FAT. It must be loaded before ReadChain is
  // called with mini set, which cuts its data out of this member.
  mini_stream_ = ReadChain(fat_, root.start, root.size, false, "the mini stream");
}

// Returns a view into bytes_, shorter than a sector when the file ends inside it. Only the first
// `needed` bytes are sure to be there, so callers that read a whole sector ask for sector_size_.
std::string_view CompoundFile::Sector(uint32_t sector, const std::string& what,
                                      size_t needed) const {
  const size_t offset = (static_cast<size_t>(sector) + 1) * sector_size_;
  if (sector >= sector_count_ || offset + needed > bytes_.size()) {
    FailFormat(what + " reaches sector " + Hex(sector) + ", past the end of the file (" +
               std::to_string(bytes_.size()) + " bytes)");
  }
  return std::string_view(bytes_).substr(offset, sector_size_);
}

// Returns exactly `size` bytes, or the whole chain when size is UINT64_MAX. Each round marks a
// sector not seen before or fails, so a damaged table cannot keep the loop running.
std::string CompoundFile::ReadChain(const std::vector<uint32_t>& table, uint32_t start,
                                    uint64_t size, bool mini, const std::string& what) const {
  const uint32_t unit = mini ? kMiniSectorSize : sector_size_;
  std::string out;
  if (size == 0 || (start == kEndOfChain && size == UINT64_MAX)) return out;
  // Never more than the file holds: a size field of 2 GB in a small file allocates nothing.
  const uint64_t available = mini ? mini_stream_.size() : bytes_.size();
  out.reserve(static_cast<size_t>(std::min<uint64_t>(size, available)));
  std::vector<bool> seen(mini ? mini_stream_.size() / kMiniSectorSize + 1 : sector_count_, false);
  uint32_t sector = start;
  // A known size ends the loop as soon as it is reached, and links after that are not checked. A
  // size of 1000 in 512-byte sectors takes 512 bytes, then 488.
  while (out.size() < size) {
    if (sector == kEndOfChain && size == UINT64_MAX) break;
    if (sector == kEndOfChain || sector == kFreeSector) {
      FailFormat(what + " declares " + std::to_string(size) +
                 " bytes but its sector chain ends after " + std::to_string(out.size()));
    }
    // Both limits are needed: the table may have fewer entries than the file has sectors, or more.
    if (sector >= seen.size() || sector >= table.size()) {
      FailFormat(what + " reaches " + std::string(mini ? "mini sector " : "sector ") + Hex(sector) +
                 ", past the end of the " + (mini ? "mini stream" : "file"));
    }
    if (seen[sector]) {
      FailFormat(what + "'s sector chain runs in a cycle at " +
                 std::string(mini ? "mini sector " : "sector ") + Hex(sector));
    }
    seen[sector] = true;
    std::string_view data;
    if (mini) {
      const size_t offset = static_cast<size_t>(sector) * kMiniSectorSize;
      if (offset + kMiniSectorSize > mini_stream_.size()) {
        FailFormat(what + " reaches mini sector " + Hex(sector) +
                   ", past the end of the mini stream");
      }
      data = std::string_view(mini_stream_).substr(offset, kMiniSectorSize);
    } else {
      // A writer may end the file inside its last sector; what the stream needs must be there.
      data = Sector(sector, what, static_cast<size_t>(std::min<uint64_t>(unit, size - out.size())));
    }
    out.append(data.substr(0, static_cast<size_t>(std::min<uint64_t>(unit, size - out.size()))));
    sector = table[sector];
  }
  return out;
}

// Gives the entry numbers of the direct children only; a child that is a storage is not entered.
// `storage` must be a valid entry number. For a node B with left A and right C the result is A, B,
// C.
std::vector<uint32_t> CompoundFile::Children(uint32_t storage) const {
  std::vector<uint32_t> children;
  std::vector<bool> seen(entries_.size(), false);
  // In order through the tree of siblings, without recursion, so a deep tree cannot exhaust the
  // stack; an entry reached twice is a cycle.
  std::vector<uint32_t> stack;
  uint32_t node = entries_[storage].child;
  while (node != kNoEntry || !stack.empty()) {
    while (node != kNoEntry) {
      // The check comes before the entry's links are used, as the numbers come straight from the
      // file.
      if (node >= entries_.size() || entries_[node].type == Type::kUnused) {
        FailFormat("the directory of " + entries_[storage].name + " names entry " + Hex(node) +
                   ", which does not exist");
      }
      if (seen[node]) {
        FailFormat("the directory of " + entries_[storage].name + " runs in a cycle at entry " +
                   std::to_string(node));
      }
      seen[node] = true;
      stack.push_back(node);
      node = entries_[node].left;
    }
    // The stack cannot be empty here: either the descent to the left just pushed a node, or the
    // outer condition found one waiting.
    node = stack.back();
    stack.pop_back();
    children.push_back(node);
    node = entries_[node].right;
  }
  return children;
}

// Compares every sibling instead of searching by the tree's order, so a badly sorted directory
// still finds its names. A broken tree fails rather than giving nullopt, and each call walks the
// siblings again.
std::optional<uint32_t> CompoundFile::Child(uint32_t storage, std::string_view name) const {
  for (const uint32_t id : Children(storage)) {
    if (EqualsIgnoreCase(entries_[id].name, name)) return id;
  }
  return std::nullopt;
}

std::string CompoundFile::ReadStream(uint32_t id) const {
  const Entry& stream = entries_[id];
  if (stream.type != Type::kStream) FailFormat(stream.name + " is not a stream");
  // A stream of 4095 bytes lies in the mini stream, one of 4096 in ordinary sectors. The table
  // passed to ReadChain must match this flag, because the same number means a different place in
  // each.
  const bool mini = stream.size < kMiniStreamCutoff;
  if (stream.size > bytes_.size()) {
    FailFormat("the stream " + stream.name + " declares " + std::to_string(stream.size) +
               " bytes, more than the file holds (" + std::to_string(bytes_.size()) + ")");
  }
  return ReadChain(mini ? mini_fat_ : fat_, stream.start, stream.size, mini,
                   "the stream " + stream.name);
}

}  // namespace trevlin::vba
