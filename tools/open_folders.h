// Opening the paths a subcommand is given as projects of a simulated editor: folders of
// component files, the projects below them, and a word on anything else.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/editor/editor.h"
#include "tools/progress.h"

namespace trevlin::tools {

struct OpenOptions {
  vba::ProjectOverrides overrides;
  std::string_view command;  // the subcommand's name, which opens every message
  bool verbose = false;      // messages end with the error's number
};

// A project opened, with the folder it was read from (as given, or below a folder given).
struct OpenedFolder {
  Ref<sim::SimProject> project;
  std::string folder;
};

struct OpenResult {
  std::vector<OpenedFolder> projects;  // in the order opened; the first is the active one
  bool ok = true;                      // false when anything was left out or could not be read
};

// Opens each path in order. A folder is a project (its own files and its subfolders'), and each
// subfolder below it with a project.ini of its own is a project too, opened right after it; a
// folder that only holds such projects is none itself. Every problem goes to err as "trevlin
// COMMAND: PATH ...: what is wrong": a file that cannot be read is left out and its project
// opens with the others; a folder that cannot be read opens no project; a component file or an
// Office document given instead of a folder says so. Notes, which leave nothing out, go to err
// as "trevlin COMMAND: note: ...": a name taken from a file, a renamed component, an empty or
// locked project, a project open already (which is not opened twice), a file that is no folder.
// Progress counts the component files of each folder.
OpenResult OpenProjectPaths(sim::Editor& editor, std::span<const std::string> paths,
                            const OpenOptions& options, std::ostream& err, Progress& progress);

// The same with the messages of COMMAND; true when nothing had a problem.
bool OpenProjectFolders(sim::Editor& editor, std::span<const std::string> dirs,
                        const vba::ProjectOverrides& overrides, std::string_view command,
                        std::ostream& err, Progress& progress);

}  // namespace trevlin::tools
