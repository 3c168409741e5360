// What a path given to open projects from is: the one place that tells a folder of component
// files from an Office document, a lone component file or anything else.
#pragma once

#include <filesystem>
#include <string_view>

namespace trevlin::sim {

enum class SourceKind {
  kMissing,        // nothing there
  kFolder,         // a folder: of component files, of projects, or of both
  kDocument,       // an Office document that can hold a VBA project (.xlsm, .docm, .xls, ...)
  kComponentFile,  // a .bas, .cls, .frm or .dsr file, which belongs to a project folder
  kOtherFile,      // any other file
};

SourceKind ClassifySource(const std::filesystem::path& path);

// By the file's extension alone, letter case ignored.
bool IsComponentFileName(std::string_view name);
bool IsOfficeDocumentName(std::string_view name);

}  // namespace trevlin::sim
