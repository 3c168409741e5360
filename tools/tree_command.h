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

// For a process that ends when the command does: PrintTree leaves its editor, with every line
// and node it holds, for the process's exit to free at once, instead of freeing it piece by piece
// (a tenth of the time of a tree of millions of lines). What is left stays reachable, so a leak
// checker does not count it.
void LeaveTreeToExit();

}  // namespace trevlin::tools
