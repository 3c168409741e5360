// trevlin tree: the explorer's whole tree of folders of component files, drawn or as JSON.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace trevlin::tools {

// The text of trevlin tree --help.
extern const char* const kTreeUsage;

// Opens each folder as a project, lets the add-in's watcher build the tree, expands every node
// and prints the tree. Problems go to err. Returns kExitOk, kExitFailed when a folder or file
// could not be read (the rest is printed all the same) or the add-in failed, kExitUsage for bad
// arguments.
int PrintTree(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace trevlin::tools
