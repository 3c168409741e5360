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
  bool verbose = false;      // every note on its own, and messages end with the error's number
  bool quiet = false;        // no notes at all
};

// A project opened, with the folder it was read from (as given, or below a folder given).
struct OpenedFolder {
  Ref<sim::SimProject> project;
  std::string folder;
};

struct OpenResult {
  std::vector<OpenedFolder> projects;  // in the order opened; the first is the active one
  bool ok = true;                      // false when anything was left out or could not be read
  std::size_t leftOut = 0;             // the problems: files, lines and paths left out
};

// Opens each path in order. A folder is a project (its own files and its subfolders'), and each
// subfolder below it with a project.ini or a .git of its own is a project too, opened right
// after it; a folder that only holds such projects is none itself. The component files given
// (not folders) are one project together, opened where the first of them is given. Every
// problem goes to err as "trevlin COMMAND: PATH ...: what is wrong": a file that cannot be read
// is left out and its project opens with the others; a folder that cannot be read opens no
// project. Notes, which leave nothing out, go to err as "trevlin COMMAND: note: ...": a name
// taken from a file, a renamed component, an empty or locked project, a project open already
// (which is not opened twice), a file that is no component file, a project that reads as an
// Access project's without being one (with --host Access to read it so). Each note is written
// on its own with verbose; otherwise a kind that comes once is written as it is and one that
// comes more often as one line with its count, once every path is opened; with quiet, none.
// Progress counts the component files of each folder.
OpenResult OpenProjectPaths(sim::Editor& editor, std::span<const std::string> paths,
                            const OpenOptions& options, std::ostream& err, Progress& progress);

// The same with the messages of COMMAND; true when nothing had a problem.
bool OpenProjectFolders(sim::Editor& editor, std::span<const std::string> dirs,
                        const vba::ProjectOverrides& overrides, std::string_view command,
                        std::ostream& err, Progress& progress);

}  // namespace trevlin::tools
