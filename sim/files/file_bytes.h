// Whole files read and written as bytes (binary mode), failing with the editor's file errors.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace trevlin::sim {

// Raises 53 when nothing is there, 75 for a folder or a file that cannot be opened, 57 when
// reading fails part-way. The description starts with the path.
std::string ReadFileBytes(const std::filesystem::path& path);

// Creates or replaces the file. Raises 76 when its folder does not exist, 75 when the path is a
// folder or cannot be opened for writing, 57 when writing fails part-way.
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace trevlin::sim
