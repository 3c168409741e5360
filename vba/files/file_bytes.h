// Whole files read and written as bytes (binary mode), failing with the editor's file errors.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace trevlin::vba {

// The most bytes ReadFileBytes takes of one file: 64 MiB unless set otherwise (for the whole
// process; trevlin takes it from TREVLIN_MAX_FILE_MB).
inline constexpr std::size_t kDefaultFileSizeLimit = std::size_t{64} << 20;
void SetFileSizeLimit(std::size_t bytes);
std::size_t FileSizeLimit();

// Reads regular files only (through links): a pipe, a device or a socket is never opened, as
// reading one could wait forever or never end. Raises 53 when nothing is there, 75 for a folder,
// a file that is not a regular one, one above the size limit or one that cannot be opened, 7 when
// memory runs out, 57 when reading fails part-way. The description starts with the path.
std::string ReadFileBytes(const std::filesystem::path& path);

// Creates or replaces the file. Raises 76 when its folder does not exist, 75 when the path is a
// folder or cannot be opened for writing, 57 when writing fails part-way.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace trevlin::vba
