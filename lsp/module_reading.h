// Reading the modules that a file holds, as outlines: a component file (from disk, or from the
// text the client has open) holds one, an Office document one per module of its project.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/module_outline.h"
#include "lsp/text_position.h"

namespace trevlin::lsp {

struct ModuleOutline {
  std::string uri;
  OutlineSymbol symbol;
};

// The module's file name in a trevlin: URI: its name with the extension of its kind (.bas, .cls,
// .frm, .dsr), so that a client picks the language by it.
std::string ModuleFileName(std::string_view name, int32_t type);

// Raise the reader's errors (RuntimeError) for a file that cannot be read. A component file is
// read in Windows-1252 unless it is UTF-8 with its byte-order mark, as the editor imports it.
ModuleOutline ReadComponentOutline(const std::filesystem::path& path, PositionEncoding encoding);
ModuleOutline ComponentTextOutline(std::string_view utf8, const std::filesystem::path& path,
                                   std::string uri, PositionEncoding encoding);
std::vector<ModuleOutline> ReadDocumentOutlines(const std::filesystem::path& document,
                                                PositionEncoding encoding);
// A module of a document from the text the client shows for it (its code, lines from 1).
ModuleOutline ModuleTextOutline(std::string_view utf8, std::string_view file_name, std::string uri,
                                PositionEncoding encoding);
// The code of a document's module as the editor shows it, its lines ended by "\r\n"; raises 53
// when the document has no module of that name.
std::string ReadDocumentModuleText(const std::filesystem::path& document,
                                   std::string_view file_name);

}  // namespace trevlin::lsp
