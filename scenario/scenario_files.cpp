// Reading the scenario's files in binary mode, with the runtime's file errors.
#include "scenario/scenario_files.h"

#include <array>
#include <fstream>
#include <system_error>

#include "runtime/error.h"

namespace trevlin::scenario {

namespace fs = std::filesystem;

fs::path PathFromUtf8(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathToUtf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string ReadWholeFile(const fs::path& path) {
  const auto failed = [&path](int32_t number, std::string_view what) {
    Raise(number, kRuntimeSource, PathToUtf8(path) + ": " + std::string(what));
  };
  std::error_code ec;
  const fs::file_type type = fs::status(path, ec).type();
  if (type == fs::file_type::not_found) failed(err::kFileNotFound, "file not found");
  if (type == fs::file_type::directory) failed(err::kPathFileAccess, "is a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) failed(err::kPathFileAccess, "cannot be opened for reading");
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) failed(err::kDeviceIO, "could not be read to the end");
  return bytes;
}

}  // namespace trevlin::scenario
