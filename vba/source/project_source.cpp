// Telling folders, Office documents and component files apart by what is there and by
// extension, and reading each as the projects it holds.
#include "vba/source/project_source.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/error.h"
#include "vba/files/component_file.h"
#include "vba/files/utf8_path.h"

namespace trevlin::vba {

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

namespace {

// The error of a folder or document names it; one that does not is given the path first.
std::string Named(const std::string& path, const std::string& text) {
  return text.starts_with(path) ? text : path + ": " + text;
}

void ReadFolder(const std::string& dir, const ProjectOverrides& overrides,
                SourceListener& listener) {
  ProjectFolder folder;
  try {
    folder = ReadProjectFolder(PathFromUtf8(dir), overrides, [&](size_t read, size_t total) {
      listener.FilesRead(dir, read, total);
    });
  } catch (const RuntimeError& raised) {
    return listener.Problem(Named(dir, raised.error().description), raised.error().number);
  }
  std::vector<std::filesystem::path> nested = std::move(folder.nested);
  const bool container = !folder.has_component_files && !folder.has_manifest && !nested.empty();
  if (!container) listener.Folder(dir, std::move(folder));
  for (const std::filesystem::path& below : nested) {
    ReadFolder(PathToUtf8(below), overrides, listener);
  }
}

// The files as one project, named for the first when it is the only one.
void ReadFiles(const std::vector<std::string>& paths, const ProjectOverrides& overrides,
               SourceListener& listener) {
  const std::string what =
      paths.size() == 1 ? paths.front() : std::to_string(paths.size()) + " files";
  std::vector<std::filesystem::path> files;
  for (const std::string& path : paths) files.push_back(PathFromUtf8(path));
  ProjectFolder folder;
  try {
    folder = ReadProjectFiles(files, overrides, [&](size_t read, size_t total) {
      listener.FilesRead(what, read, total);
    });
  } catch (const RuntimeError& raised) {
    return listener.Problem(raised.error().description, raised.error().number);
  }
  listener.Files(what, std::move(folder));
}

void ReadDocument(const std::string& path, SourceListener& listener) {
  listener.FilesRead(path, 0, 1);
  OfficeDocument document;
  try {
    document = ReadOfficeDocument(PathFromUtf8(path));
  } catch (const RuntimeError& raised) {
    return listener.Problem(Named(path, raised.error().description), raised.error().number);
  }
  listener.Document(path, std::move(document));
}

}  // namespace

void ReadSource(const std::string& path, const ProjectOverrides& overrides,
                SourceListener& listener) {
  switch (ClassifySource(PathFromUtf8(path))) {
    case SourceKind::kMissing:
      return listener.Problem(path + ": no such file or folder", 0);
    case SourceKind::kDocument:
      return ReadDocument(path, listener);
    case SourceKind::kComponentFile:
      return ReadFiles({path}, overrides, listener);
    case SourceKind::kOtherFile:
      return listener.Note(path +
                           " is neither a folder, a component file nor an Office document: left "
                           "out");
    case SourceKind::kFolder:
      return ReadFolder(path, overrides, listener);
  }
}

void ReadSources(std::span<const std::string> paths, const ProjectOverrides& overrides,
                 SourceListener& listener) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    if (ClassifySource(PathFromUtf8(path)) == SourceKind::kComponentFile) files.push_back(path);
  }
  bool filesRead = false;
  for (const std::string& path : paths) {
    if (std::find(files.begin(), files.end(), path) == files.end()) {
      ReadSource(path, overrides, listener);
    } else if (!filesRead) {
      filesRead = true;
      ReadFiles(files, overrides, listener);
    }
  }
}

}  // namespace trevlin::vba
