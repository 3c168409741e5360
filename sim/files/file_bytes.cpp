// Binary whole-file reads and writes over std::filesystem and fstreams.
#include "sim/files/file_bytes.h"

#include <array>
#include <fstream>
#include <system_error>

#include "runtime/error.h"
#include "sim/files/file_error.h"
#include "sim/files/utf8_path.h"

namespace trevlin::sim {

namespace fs = std::filesystem;

std::string ReadFileBytes(const fs::path& path) {
  const std::string shown = PathToUtf8(path);
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) {
    RaiseFileError(err::kFileNotFound, shown, 0, "file not found");
  }
  if (status.type() == fs::file_type::directory) {
    RaiseFileError(err::kPathFileAccess, shown, 0, "is a folder, not a file");
  }
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) RaiseFileError(err::kPathFileAccess, shown, 0, "cannot be opened for reading");
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    bytes.append(buffer.data(), static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) RaiseFileError(err::kDeviceIO, shown, 0, "could not be read to the end");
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

}  // namespace trevlin::sim
