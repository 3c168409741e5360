// A folder of component files read as one project: its manifest, its components (in the folder
// and its subfolders), what could not be read, and the folders below that are projects of their
// own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/error.h"
#include "vba/files/component_file.h"
#include "vba/files/project_manifest.h"

namespace trevlin::vba {

struct FolderComponent {
  std::string file_name;  // its path from the project folder, with the system's separators
  ComponentFile component;
  size_t first_code_line = 0;  // as ComponentReading gives it
};

// Something to tell about one file of the folder. A problem left the file, or a manifest line,
// out; a note says what the reading made of a file that it took (a name taken from the file's
// own name, a component renamed because its name was taken).
struct FileProblem {
  std::string file_name;
  Error error;  // the description names the file (and its line where there is one)
  bool note = false;
  // A note's kind, for those who sum them up: kNamedAfterFile, kRenamed, kRefusedByHost.
  std::string_view kind = {};
};

inline constexpr std::string_view kNamedAfterFile = "components named after their file";
inline constexpr std::string_view kRenamed = "components renamed, their name taken already";
inline constexpr std::string_view kRefusedByHost =
    "components whose names only Access allows, shown all the same";

struct ProjectFolder {
  std::filesystem::path folder;  // as it was given
  ProjectManifest manifest;
  // The document's own objects first, then the rest, each group in the folder's order: the
  // folder's files by name without regard to case, then each subfolder's the same way.
  std::vector<FolderComponent> components;
  std::vector<FileProblem> problems;  // the manifest's first, then by file
  // Subfolders with a project.ini of their own, or that are repositories of their own (a .git
  // in them), not read: projects of their own, in order.
  std::vector<std::filesystem::path> nested;
  // Whether any component file was found (read or not), and whether the folder has a
  // project.ini: a folder with neither that holds only projects of its own is no project itself.
  bool has_component_files = false;
  bool has_manifest = false;
  // The first file that reads as Access's own, and why ("Form_Orders.frm: an Access form saved
  // as text (SaveAsText)", or a name that the host refuses and Access allows); empty when none
  // does, or when the project is Access's.
  std::string access_hint;
};

// What the one who opens a folder sets over its manifest.
struct ProjectOverrides {
  std::optional<std::string> name;
  std::optional<std::string> fileName;
  std::optional<std::string> host;
  std::optional<bool> locked;
  std::optional<int32_t> codePage;  // checked by the caller (IsKnownCodePage)
};

// Reads every .bas, .cls, .frm and .dsr file of the folder and of its subfolders (a .frx
// through its .frm), not entering a subfolder that has its own project.ini or .git, nor a
// hidden one (.git), and the folder's project.ini when it is there, in the project's code page
// (1252 unless the manifest or the overrides say otherwise). Without a manifest the project is
// "VBAProject" in Excel, its file the folder's absolute path. Every file that cannot be read,
// and every name that the project's host does not allow, is a problem and the rest is read all
// the same; a name that another component of the project has already is renamed as Import
// does ("1" appended), with a note. Raises 76 when dir is not a folder and 75 when it cannot be
// listed.
// The files are read on a few threads at once (ReadingThreads); the result is the same. onFile,
// when given, hears how many of how many component files were read.
ProjectFolder ReadProjectFolder(const std::filesystem::path& dir,
                                const ProjectOverrides& overrides = {},
                                const std::function<void(size_t read, size_t total)>& onFile = {});

// The component files given, read as one project in the order given (a file given twice once),
// as ReadProjectFolder reads a folder's; the manifest is the project.ini beside them when they
// are all in one folder that has one. Each file's name is its path as given.
ProjectFolder ReadProjectFiles(const std::vector<std::filesystem::path>& files,
                               const ProjectOverrides& overrides = {},
                               const std::function<void(size_t read, size_t total)>& onFile = {});

}  // namespace trevlin::vba
