// Opening folders of component files as projects of a simulated editor, for the subcommands.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "sim/editor/editor.h"
#include "tools/progress.h"

namespace trevlin::tools {

// Opens each folder as a project, in order (the first becomes the active one). Every problem
// goes to err as "trevlin COMMAND: DIR: what is wrong", naming the file: a file that cannot be
// read is left out and its project opens with the others; a folder that cannot be read opens no
// project. Progress counts the folders' component files. Returns false when anything had a
// problem.
bool OpenProjectFolders(sim::Editor& editor, std::span<const std::string> dirs,
                        const sim::ProjectOverrides& overrides, std::string_view command,
                        std::ostream& err, Progress& progress);

}  // namespace trevlin::tools
