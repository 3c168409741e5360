// trevlin tree: arguments, opening the folders, the watcher's first tick, every node expanded.
#include "tools/tree_command.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "sim/editor/editor.h"
#include "tools/command_line.h"
#include "tools/open_folders.h"
#include "tools/progress.h"
#include "tools/register_trevlin.h"
#include "tools/tool_window_tree.h"
#include "tree/node_model.h"

namespace trevlin::tools {

const char* const kTreeUsage =
    "Usage: trevlin tree [--json] [--host HOST] DIR...\n"
    "\n"
    "Opens each folder of exported VBA component files (.bas, .cls, .frm, .dsr, with an optional\n"
    "project.ini) as a project of the simulated editor, the first as the active one, lets the\n"
    "Trevlin add-in build its explorer tree, expands every node, so that each component lists its\n"
    "procedures, and prints the whole tree: one node a line, two blanks a level, \">\" before\n"
    "the selected node, \"-\" before an expanded node with children.\n"
    "\n"
    "  --json       print the tree as JSON: an array of the root nodes, each with key, text,\n"
    "               tag, image, expandedImage, bold, expanded, sorted, selected and children\n"
    "  --host HOST  open every project as a project of HOST (Excel, Word or Access), whatever\n"
    "               the folders' project.ini says\n"
    "\n"
    "As in the editor, a project locked for viewing is left out, and the folder of document\n"
    "modules is named for the active project's host (Microsoft Excel Objects).\n"
    "\n"
    "A file that cannot be read is left out and its project opens with the others; each problem\n"
    "goes to standard error with the file and what is wrong. Exit status: 0, 1 when a folder or\n"
    "file could not be read or the add-in failed, 2 for a usage error.\n";

namespace {

constexpr std::int64_t kWatcherInterval = 500;  // ms: the watcher's first tick builds the tree

struct TreeOptions {
  bool json = false;
  sim::ProjectOverrides overrides;
  std::vector<std::string> dirs;
};

int UsageError(std::ostream& err, std::string_view message) {
  err << "trevlin tree: " << message << "\n" << kTreeUsage;
  return kExitUsage;
}

std::size_t CountComponents(const sim::SimTreeView& tree) {
  std::size_t count = 0;
  std::vector<const sim::SimNode*> pending;
  for (const auto& root : tree.roots()) pending.push_back(root.get());
  while (!pending.empty()) {
    const sim::SimNode* node = pending.back();
    pending.pop_back();
    if (node->tag() == tree::kTagComponent) ++count;
    for (const auto& child : node->children()) pending.push_back(child.get());
  }
  return count;
}

// What the add-in could not do without a user: errors it reported or that escaped it.
bool ReportAddinTrouble(sim::Editor& editor, std::ostream& err) {
  bool trouble = false;
  for (const sim::CaughtFailure& failure : editor.Failures()) {
    err << "trevlin tree: the add-in failed in " << failure.where << ": error "
        << failure.error.number << ": " << failure.error.description << "\n";
    trouble = true;
  }
  for (const sim::ScriptedUser::BoxRecord& box : editor.user().boxes()) {
    err << "trevlin tree: the add-in showed a message box: " << box.prompt << "\n";
    trouble = true;
  }
  return trouble;
}

}  // namespace

int PrintTree(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  TreeOptions options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
      options.dirs.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help") {
      out << kTreeUsage;
      return kExitOk;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--host") {
      if (++i == args.size()) return UsageError(err, "--host needs a host name");
      options.overrides.host = args[i];
    } else {
      return UsageError(err, "unknown option " + arg);
    }
  }
  if (options.dirs.empty()) return UsageError(err, "name at least one folder");

  sim::Editor editor;
  RegisterTrevlin(editor);
  Progress progress(err, IsTerminal(err));
  bool ok = OpenProjectFolders(editor, options.dirs, options.overrides, "tree", err, progress);
  editor.Start();
  editor.clock().Advance(kWatcherInterval);

  sim::SimTreeView* tree = ToolWindowTree(editor);
  if (tree == nullptr) {
    err << "trevlin tree: the add-in made no tree view\n";
    ReportAddinTrouble(editor, err);
    return kExitFailed;
  }
  const std::size_t components = CountComponents(*tree);
  std::size_t listed = 0;
  ExpandEveryNode(*tree, [&](const sim::SimNode& node) {
    if (node.tag() != tree::kTagComponent) return;
    progress.Report("listing procedures", ++listed, components, "components");
  });
  if (ReportAddinTrouble(editor, err)) ok = false;

  out << (options.json ? tree->ToJson() + "\n" : tree->Render());
  return ok ? kExitOk : kExitFailed;
}

}  // namespace trevlin::tools
