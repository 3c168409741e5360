// The options of trevlin tree, read from its arguments.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "vba/files/project_folder.h"

namespace trevlin::tools {

enum class TreeFormat { kDrawn, kJson, kList };

// tree: as the tool window shows it (sorted by text); source: projects in the order opened,
// components in the order of their files and procedures in the order of their module, each
// within the tree's folders.
enum class TreeOrder { kTree, kSource };

// The tree's levels, which --depth counts.
inline constexpr int kDepthProjects = 1;
inline constexpr int kDepthFolders = 2;
inline constexpr int kDepthComponents = 3;
inline constexpr int kDepthProcedures = 4;

struct TreeOptions {
  TreeFormat format = TreeFormat::kDrawn;
  TreeOrder order = TreeOrder::kTree;
  int depth = kDepthProcedures;
  std::optional<std::string> filter;  // a Like pattern, matched without regard to case
  bool lineNumbers = false;           // in the drawn tree
  bool verbose = false;               // each note, and the error numbers
  bool quiet = false;                 // no notes and no closing summary
  vba::ProjectOverrides overrides;    // --host, --codepage
  std::vector<std::string> paths;
};

struct TreeArguments {
  std::optional<TreeOptions> options;  // nothing for --help and for a usage error
  bool help = false;
  std::string usageError;  // one line, without the command's name
};

// --json, --list, --host HOST (Excel, Word, Access or PowerPoint, letter case ignored),
// --codepage N, --depth N (1 to 4), --filter PATTERN, --order tree|source, -n, --verbose,
// --quiet, -h and --help;
// an option's value may follow it or an "=". "--" ends the options.
TreeArguments ParseTreeArguments(std::span<const std::string> args);

}  // namespace trevlin::tools
