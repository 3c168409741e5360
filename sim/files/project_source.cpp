// Telling folders, Office documents and component files apart by what is there and by extension.
#include "sim/files/project_source.h"

#include <algorithm>
#include <array>
#include <span>
#include <system_error>

#include "runtime/text.h"
#include "sim/documents/office_document.h"
#include "sim/files/utf8_path.h"

namespace trevlin::sim {

namespace {

bool HasExtension(std::string_view name, std::span<const std::string_view> extensions) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = name.substr(dot + 1);
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](std::string_view e) { return EqualsIgnoreCase(e, extension); });
}

}  // namespace

bool IsComponentFileName(std::string_view name) {
  static constexpr std::array<std::string_view, 4> kExtensions = {"bas", "cls", "frm", "dsr"};
  return HasExtension(name, kExtensions);
}

// The documents and templates of the Office applications whose files keep a VBA project inside,
// from the document reader's own table: Excel, Word, PowerPoint, Access, Visio, Project and
// Outlook's project file.
bool IsOfficeDocumentName(std::string_view name) {
  const DocumentType* type = DocumentTypeOf(PathFromUtf8(name));
  return type != nullptr && CanHoldVbaProject(*type);
}

SourceKind ClassifySource(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::directory) return SourceKind::kFolder;
  if (!std::filesystem::exists(status)) return SourceKind::kMissing;
  const std::string name = PathToUtf8(path.filename());
  if (IsOfficeDocumentName(name)) return SourceKind::kDocument;
  if (IsComponentFileName(name)) return SourceKind::kComponentFile;
  return SourceKind::kOtherFile;
}

}  // namespace trevlin::sim
