// File-system paths to and from UTF-8, the same on every platform (on Windows the narrow
// std::filesystem conversions use the ANSI code page and would lose characters).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace trevlin::vba {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace trevlin::vba
