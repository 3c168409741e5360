// The files a scenario run reads: paths to and from UTF-8, and whole files as bytes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace trevlin::scenario {

// Through char8_t, which std::filesystem treats as UTF-8 on every system (on Windows the narrow
// conversions use the ANSI code page and would lose characters).
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathToUtf8(const std::filesystem::path& path);

// The file's bytes. Raises 53 when nothing is there, 75 for a folder or a file that cannot be
// opened, 57 when reading stops part-way; the description starts with the path.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace trevlin::scenario
