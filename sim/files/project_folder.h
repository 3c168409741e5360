// A folder of component files read as one project: its manifest, its components, and what
// could not be read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/error.h"
#include "sim/files/component_file.h"
#include "sim/files/project_manifest.h"

namespace trevlin::sim {

struct FolderComponent {
  std::string file_name;  // within the folder
  ComponentFile component;
};

// A file that could not be read, or a manifest line that could not be used.
struct FileProblem {
  std::string file_name;
  Error error;
};

struct ProjectFolder {
  ProjectManifest manifest;
  std::vector<FolderComponent> components;  // by file name, without regard to case
  std::vector<FileProblem> problems;        // the manifest's first, then by file name
};

// Reads every .bas, .cls, .frm and .dsr file of the folder (not of its subfolders; a .frx
// through its .frm) and project.ini when it is there. Without a manifest the project is
// "VBAProject" in Excel, its file the folder's absolute path. A broken file or manifest line is
// a problem and the rest is read all the same. Raises 76 when dir is not a folder and 75 when it
// cannot be listed.
ProjectFolder ReadProjectFolder(const std::filesystem::path& dir);

}  // namespace trevlin::sim
