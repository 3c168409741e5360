// Any path given to open projects from, read as what it is: the one place that tells a folder of
// component files from an Office document, a lone component file or anything else, and that
// reads each project it holds, reporting per file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vba/documents/office_document.h"
#include "vba/files/project_folder.h"

namespace trevlin::vba {

enum class SourceKind {
  kMissing,        // nothing there
  kFolder,         // a folder: of component files, of projects, or of both
  kDocument,       // an Office document that can hold a VBA project (.xlsm, .docm, .xls, ...)
  kComponentFile,  // a .bas, .cls, .frm or .dsr file
  kOtherFile,      // any other file
};

SourceKind ClassifySource(const std::filesystem::path& path);

// By the file's extension alone, letter case ignored (Outlook's project file by its name).
bool IsOfficeDocumentName(std::string_view name);

// What reading a source tells, as it goes: every project it holds, and every path that gave
// none. Paths are as given, or a given folder's path joined with the folder found below it.
class SourceListener {
 public:
  virtual ~SourceListener() = default;
  // A folder read as a project, with its problems and notes per file.
  virtual void Folder(const std::string& path, ProjectFolder folder) = 0;
  // Component files given themselves, read as one project (ReadProjectFiles): what names them
  // ("Module1.bas", "12 files"), their problems and notes naming each file by its path as given.
  virtual void Files(const std::string& what, ProjectFolder files) = 0;
  // An Office document's project, read only.
  virtual void Document(const std::string& path, OfficeDocument document) = 0;
  // A path that gave no project, and why ("PATH: ...", or "PATH is ..."); number is the error
  // raised, 0 where nothing was.
  virtual void Problem(const std::string& text, int32_t number) = 0;
  // A path left out that is no problem: a file that is neither a folder, a component file nor an
  // Office document.
  virtual void Note(const std::string& text) = 0;
  // How many of how many files of the path were read.
  virtual void FilesRead(const std::string& path, size_t read, size_t total) = 0;
};

// Reads what the path is. A folder is a project (its own files and its subfolders'), and each
// subfolder below it with a project.ini or a .git of its own is a project too, read right after
// it; a folder that only holds such projects is none itself. A component file is a project of
// that file. A folder or document that cannot be read is a problem and gives no project; any
// other file says so. The overrides apply to every project read.
void ReadSource(const std::string& path, const ProjectOverrides& overrides,
                SourceListener& listener);

// Reads each path in order, as ReadSource does, but for the component files among them, which are
// one project together (as ctags takes files), read where the first of them comes.
void ReadSources(std::span<const std::string> paths, const ProjectOverrides& overrides,
                 SourceListener& listener);

}  // namespace trevlin::vba
