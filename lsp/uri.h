// The documents' addresses: file URIs, and trevlin: URIs that name a module inside an Office
// document (trevlin:/path/to/Book.xlsm/Module1.bas), which the client opens read-only through the
// server.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace trevlin::lsp {

inline constexpr std::string_view kModuleScheme = "trevlin";

std::string FileUri(const std::filesystem::path& path);
// Nothing for a URI of another scheme, or one with a host other than localhost.
std::optional<std::filesystem::path> PathOfFileUri(std::string_view uri);

struct DocumentModule {
  std::filesystem::path document;
  std::string file_name;  // the module's name with the extension of its kind: Sheet1.cls
};
std::string ModuleUri(const std::filesystem::path& document, std::string_view file_name);
std::optional<DocumentModule> ParseModuleUri(std::string_view uri);

}  // namespace trevlin::lsp
