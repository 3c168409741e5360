// Binary whole-file reads and writes over std::filesystem and fstreams.
#include "vba/files/file_bytes.h"

#include <atomic>
#include <fstream>
#include <memory>
#include <new>
#include <system_error>

#include "runtime/error.h"
#include "vba/files/file_error.h"
#include "vba/files/utf8_path.h"

namespace trevlin::vba {

namespace fs = std::filesystem;

namespace {
std::atomic<std::size_t> sizeLimit{kDefaultFileSizeLimit};
}

void SetFileSizeLimit(std::size_t bytes) {
  sizeLimit = bytes;
}

std::size_t FileSizeLimit() {
  return sizeLimit;
}

std::string ReadFileBytes(const fs::path& path) {
  // What is there is asked only when opening or reading fails.
  const auto whyNot = [&path](int32_t number, std::string_view what) {
    const std::string shown = PathToUtf8(path);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) {
      RaiseFileError(err::kFileNotFound, shown, 0, "file not found");
    }
    if (status.type() == fs::file_type::directory) {
      RaiseFileError(err::kPathFileAccess, shown, 0, "is a folder, not a file");
    }
    RaiseFileError(number, shown, 0, what);
  };
  // Opening a pipe would wait for a writer, and a device such as /dev/zero never ends.
  std::error_code ec;
  const fs::file_type type = fs::status(path, ec).type();
  if (!ec && type != fs::file_type::regular && type != fs::file_type::directory &&
      type != fs::file_type::not_found) {
    RaiseFileError(err::kPathFileAccess, PathToUtf8(path), 0,
                   "is not a regular file (a pipe, a device or a socket), so it is not read");
  }
  // Unbuffered: the file goes straight into the string, a component file in one read.
  std::ifstream in;
  in.rdbuf()->pubsetbuf(nullptr, 0);
  in.open(path, std::ios::binary);
  if (!in) whyNot(err::kPathFileAccess, "cannot be opened for reading");
  // Read through a buffer of the thread's own, filled only by the reads: a string grown to a
  // piece's size would first be cleared, every byte of it, for every file.
  constexpr size_t kPiece = 1 << 16;
  thread_local const std::unique_ptr<char[]> buffer =
      std::make_unique_for_overwrite<char[]>(kPiece);
  std::string bytes;
  const std::size_t limit = sizeLimit;
  try {
    for (size_t got = kPiece; got == kPiece;) {
      in.read(buffer.get(), static_cast<std::streamsize>(kPiece));
      got = static_cast<size_t>(in.gcount());
      if (bytes.size() + got > limit) {
        RaiseFileError(err::kPathFileAccess, PathToUtf8(path), 0,
                       "is larger than " + std::to_string(limit >> 20) +
                           " MB, the most a file is read (TREVLIN_MAX_FILE_MB sets it)");
      }
      bytes.append(buffer.get(), got);
    }
  } catch (const std::bad_alloc&) {
    RaiseFileError(err::kOutOfMemory, PathToUtf8(path), 0, "does not fit into memory");
  }
  if (in.bad()) whyNot(err::kDeviceIO, "could not be read to the end");
  return bytes;
}

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
  const std::string shown = PathToUtf8(path);
  std::error_code ec;
  const fs::path folder = path.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    RaiseFileError(err::kPathNotFound, shown, 0, "its folder does not exist");
  }
  if (fs::is_directory(path, ec)) {
    RaiseFileError(err::kPathFileAccess, shown, 0, "is a folder, not a file");
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) RaiseFileError(err::kPathFileAccess, shown, 0, "cannot be opened for writing");
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) RaiseFileError(err::kDeviceIO, shown, 0, "could not be written to the end");
}

}  // namespace trevlin::vba
