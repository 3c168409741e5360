// The zip format's end record, central directory and local headers (PKWARE's APPNOTE, which the
// Open Packaging Conventions of ECMA-376 take), inflating through zlib's raw inflate.
#include "vba/documents/zip_package.h"

#include <zlib.h>

#include <algorithm>

#include "runtime/text.h"
#include "vba/documents/byte_reader.h"
#include "vba/documents/format_error.h"

namespace trevlin::vba {
namespace {

constexpr size_t kEndRecordSize = 22;

// Deflate makes at most 1032 bytes of one, but real parts only a few: the room made at first is
// what they reach, and more only as the data really inflates to it, so that a size field that
// lies costs no allocation.
constexpr size_t kFirstRoomPerByte = 4;
constexpr size_t kInflateStep = size_t{1} << 20;

// Inflates at most `wanted` bytes of the part's data into out; the zlib status, and in
// `overflow` whether the data goes on past them.
int Inflate(std::string_view data, size_t wanted, std::string& out, bool& overflow) {
  out.clear();
  out.reserve(std::min<size_t>(wanted, data.size() * kFirstRoomPerByte + 4096));
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) FailFormat("zlib could not start inflating");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  int status = Z_OK;
  while (status == Z_OK && out.size() < wanted) {
    const size_t before = out.size();
    const size_t step = std::min(wanted - before, kInflateStep);
    out.resize(before + step);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
    stream.avail_out = static_cast<uInt>(step);
    status = inflate(&stream, Z_NO_FLUSH);
    out.resize(before + step - stream.avail_out);
    if (status == Z_BUF_ERROR && stream.avail_out > 0) break;  // the data ends before its end
    if (status == Z_BUF_ERROR) status = Z_OK;
  }
  // One more byte of room tells data that inflates to more than wanted from data that ends.
  overflow = false;
  if (status == Z_OK && out.size() == wanted) {
    unsigned char extra = 0;
    stream.next_out = &extra;
    stream.avail_out = 1;
    status = inflate(&stream, Z_NO_FLUSH);
    overflow = stream.avail_out == 0;
  }
  inflateEnd(&stream);
  return status;
}

}  // namespace

bool ZipPackage::HasSignature(std::string_view bytes) {
  return bytes.size() >= 4 && LoadU32(bytes, 0) == kLocalHeader;
}

ZipPackage::ZipPackage(std::string_view bytes) : bytes_(bytes) {
  // The end record is the last thing in the file, before a comment of at most 65535 bytes.
  size_t end = std::string_view::npos;
  if (bytes.size() >= kEndRecordSize) {
    const size_t lowest = bytes.size() - std::min(bytes.size(), kEndRecordSize + 0xFFFF);
    for (size_t at = bytes.size() - kEndRecordSize + 1; at-- > lowest;) {
      if (LoadU32(bytes, at) == kEndOfDirectory) {
        end = at;
        break;
      }
    }
  }
  if (end == std::string_view::npos) {
    FailFormat("the zip package has no end of central directory (the file is cut off?)");
  }
  ByteReader record(bytes.substr(end), "the zip package's end record");
  record.U32();
  const uint16_t disk = record.U16();
  const uint16_t directory_disk = record.U16();
  record.U16();
  const uint16_t count = record.U16();
  const uint32_t directory_size = record.U32();
  const uint32_t directory_offset = record.U32();
  if (disk != 0 || directory_disk != 0) FailFormat("the zip package spans several disks");
  if (count == 0xFFFF || directory_size == 0xFFFFFFFF || directory_offset == 0xFFFFFFFF) {
    FailFormat("the zip package needs ZIP64, which is not read");
  }
  if (static_cast<uint64_t>(directory_offset) + directory_size > end) {
    FailFormat("the zip package's central directory lies past the end of the file");
  }
  ByteReader directory(bytes.substr(directory_offset, directory_size),
                       "the zip package's central directory");
  parts_.reserve(std::min<size_t>(count, directory_size / 46));
  for (uint16_t i = 0; i < count; ++i) {
    if (directory.U32() != kCentralHeader) {
      FailFormat("entry " + std::to_string(i + 1) +
                 " of the zip package's central directory is malformed");
    }
    Part part;
    directory.Bytes(4);
    part.flags = directory.U16();
    part.method = directory.U16();
    directory.Bytes(4);
    part.crc = directory.U32();
    part.compressed_size = directory.U32();
    part.size = directory.U32();
    const uint16_t name_length = directory.U16();
    const uint16_t extra_length = directory.U16();
    const uint16_t comment_length = directory.U16();
    directory.Bytes(8);
    part.local_offset = directory.U32();
    part.name = std::string(directory.Bytes(name_length));
    directory.Bytes(extra_length);
    directory.Bytes(comment_length);
    if (part.name.starts_with('/')) part.name.erase(0, 1);
    parts_.push_back(std::move(part));
  }
}

const ZipPackage::Part* ZipPackage::Find(std::string_view name) const {
  if (name.starts_with('/')) name.remove_prefix(1);
  for (const Part& part : parts_) {
    if (EqualsIgnoreCase(part.name, name)) return &part;
  }
  return nullptr;
}

std::string_view ZipPackage::Data(const Part& part, size_t limit) const {
  if ((part.flags & 0x0001) != 0) FailFormat("the part " + part.name + " is encrypted");
  if (part.method != kStored && part.method != kDeflated) {
    FailFormat("the part " + part.name + " is compressed with method " +
               std::to_string(part.method) + " (only stored and deflated are read)");
  }
  if (part.size > limit) {
    FailFormat("the part " + part.name + " declares " + std::to_string(part.size) +
               " bytes, more than the " + std::to_string(limit >> 20) +
               " MiB that a part of this package may inflate to");
  }
  // Deflate makes at most 1032 bytes of one: a size beyond that is a lie, found before any
  // allocation.
  if (part.method == kDeflated && part.size / 1032 > part.compressed_size) {
    FailFormat("the part " + part.name + " declares " + std::to_string(part.size) +
               " bytes, more than its " + std::to_string(part.compressed_size) +
               " deflated bytes can hold");
  }
  if (part.local_offset > bytes_.size()) {
    FailFormat("the part " + part.name + " starts past the end of the file");
  }
  ByteReader local(bytes_.substr(part.local_offset), "the local header of " + part.name);
  if (local.U32() != kLocalHeader) FailFormat("the local header of " + part.name + " is missing");
  local.Bytes(22);
  const uint16_t name_length = local.U16();
  const uint16_t extra_length = local.U16();
  local.Bytes(name_length);
  local.Bytes(extra_length);
  if (local.remaining() < part.compressed_size) {
    FailFormat("the part " + part.name + " is cut off: " + std::to_string(part.compressed_size) +
               " bytes declared, " + std::to_string(local.remaining()) + " left in the file");
  }
  if (part.method == kStored && part.size != part.compressed_size) {
    FailFormat("the stored part " + part.name + " has two different sizes");
  }
  return local.Bytes(part.compressed_size);
}

std::string ZipPackage::Read(const Part& part, size_t limit) const {
  const std::string_view data = Data(part, limit);
  std::string out;
  if (part.method == kStored) {
    out = std::string(data);
  } else {
    bool overflow = false;
    const int status = Inflate(data, part.size, out, overflow);
    if (status != Z_STREAM_END || overflow || out.size() != part.size) {
      FailFormat("the part " + part.name + " does not inflate to its " + std::to_string(part.size) +
                 " bytes" + (status == Z_DATA_ERROR ? " (its deflated data is corrupt)" : ""));
    }
  }
  const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(out.data()),
                          static_cast<uInt>(out.size()));
  if (crc != part.crc) FailFormat("the part " + part.name + " fails its CRC-32 check");
  return out;
}

std::string ZipPackage::ReadStart(const Part& part, size_t count, size_t limit) const {
  const std::string_view data = Data(part, limit);
  count = std::min<size_t>(count, part.size);
  if (part.method == kStored) return std::string(data.substr(0, count));
  std::string out;
  bool overflow = false;
  if (Inflate(data, count, out, overflow) == Z_DATA_ERROR) {
    FailFormat("the part " + part.name + " does not inflate (its deflated data is corrupt)");
  }
  return out;
}

}  // namespace trevlin::vba
