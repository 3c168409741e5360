// trevlin tree: arguments, opening the folders, the watcher's first tick, and the outline of the
// tool window's tree written as it is walked.
#include "tools/tree_command.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "sim/editor/editor.h"
#include "tools/command_line.h"
#include "tools/conventions.h"
#include "tools/open_folders.h"
#include "tools/outline.h"
#include "tools/outline_writers.h"
#include "tools/progress.h"
#include "tools/register_trevlin.h"
#include "tools/tool_window_tree.h"
#include "tools/tree_options.h"

namespace trevlin::tools {

const char* const kTreeUsage =
    "Usage: trevlin tree [OPTIONS] PATH...\n"
    "\n"
    "The Trevlin explorer's tree of VBA projects kept as exported component files (.bas, .cls,\n"
    ".frm with its .frx, .dsr): an outline of any repository that holds VBA. Each folder given\n"
    "is a project, with the files of its subfolders; a subfolder with a project.ini of its own is\n"
    "a project of its own (so 'trevlin tree examples' opens each example). The projects open in\n"
    "the simulated editor, the first as the active one; the add-in builds its tree, and each\n"
    "component is expanded to list its declarations and procedures.\n"
    "\n"
    "  --json            the tree as JSON: projects, components and procedures with their kinds,\n"
    "                    scopes, files and lines (the schema: docs/tree-json.md)\n"
    "  --list            one line a project, component and procedure, its fields apart by tabs:\n"
    "                    item, kind, project, component, procedure, scope, path, first, last\n"
    "  -n                in the drawn tree, each procedure's first and last line in its file\n"
    "  --depth N         only the first N levels: 1 projects, 2 folders, 3 components,\n"
    "                    4 procedures (the default)\n"
    "  --filter PATTERN  only the names that match the pattern (* any text, ? one character,\n"
    "                    # a digit, [a-z] one of them; letter case ignored), and what holds them\n"
    "  --order ORDER     tree: as the tool window sorts them (the default); source: projects as\n"
    "                    given, components as their files, procedures as their module\n"
    "  --host HOST       open every project as a project of HOST (Excel, Word, Access or\n"
    "                    PowerPoint), whatever a project.ini says\n"
    "  --codepage N      read the files in code page N (1252 unless a project.ini says)\n"
    "  -v, --verbose     give the error number with each problem\n"
    "  -h, --help        this text\n"
    "\n"
    "As in the editor, a project locked for viewing is left out, and the folder of document\n"
    "modules is named for the active project's host (Microsoft Excel Objects).\n"
    "\n"
    "A PATH may be an Office document, read without Office and never written: the Open XML\n"
    "documents with macros (.xlsm, .xlam, .xltm, .xlsb, .docm, .dotm, .pptm, .ppam, .potm) and\n"
    "the binary .xls, .xla, .doc and .dot. Its code page 0 is read as Windows-1252. A binary\n"
    "PowerPoint .ppt keeps its project inside its document stream, which is not read: save it\n"
    "as .pptm. A document encrypted with a password to open cannot be read without it.\n"
    "\n"
    "A file that cannot be read is left out and its project opens with the others; each problem\n"
    "goes to standard error with the file, its line and what is wrong, and notes (a name taken\n"
    "from a file, a component renamed, an empty or locked project) go there too. Exit status:\n"
    "0, 1 when something was left out, the add-in failed or the output could not be written, 2\n"
    "for a usage error.\n";

namespace {

constexpr std::int64_t kWatcherInterval = 500;  // ms: the watcher's first tick builds the tree

// What the add-in could not do without a user: errors it reported or that escaped it.
bool ReportAddinTrouble(sim::Editor& editor, bool verbose, std::ostream& err) {
  bool trouble = false;
  for (const sim::CaughtFailure& failure : editor.Failures()) {
    err << "trevlin tree: the add-in failed in " << failure.where << ": "
        << failure.error.description;
    if (verbose) err << " (error " << failure.error.number << ")";
    err << "\n";
    trouble = true;
  }
  for (const sim::ScriptedUser::BoxRecord& box : editor.user().boxes()) {
    err << "trevlin tree: the add-in showed a message box: " << box.prompt << "\n";
    trouble = true;
  }
  return trouble;
}

std::unique_ptr<OutlineWriter> MakeWriter(const TreeOptions& options, std::ostream& out) {
  switch (options.format) {
    case TreeFormat::kJson:
      return MakeJsonWriter(out);
    case TreeFormat::kList:
      return MakeListWriter(out);
    case TreeFormat::kDrawn:
      break;
  }
  return MakeDrawnWriter(out, options.lineNumbers);
}

}  // namespace

namespace {

bool leaveToExit = false;
sim::Editor* leftToExit = nullptr;  // once a process, reachable until it ends

// The command's editor, freed at the end of the command unless left to the process's exit.
class CommandEditor {
 public:
  CommandEditor() : editor_(std::make_unique<sim::Editor>()) {}
  ~CommandEditor() {
    if (leaveToExit && leftToExit == nullptr) leftToExit = editor_.release();
  }
  CommandEditor(const CommandEditor&) = delete;
  CommandEditor& operator=(const CommandEditor&) = delete;

  sim::Editor& operator*() const { return *editor_; }

 private:
  std::unique_ptr<sim::Editor> editor_;
};

}  // namespace

void LeaveTreeToExit() {
  leaveToExit = true;
}

int PrintTree(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const TreeArguments parsed = ParseTreeArguments(args);
  if (parsed.help) return ShowUsage(out, kTreeUsage);
  if (!parsed.options) return UsageError(err, "tree", parsed.usageError);
  const TreeOptions& options = *parsed.options;

  const CommandEditor command;
  sim::Editor& editor = *command;
  RegisterTrevlin(editor);
  Progress progress(err, IsTerminal(err));
  OpenOptions open;
  open.overrides = options.overrides;
  open.command = "tree";
  open.verbose = options.verbose;
  const OpenResult opened = OpenProjectPaths(editor, options.paths, open, err, progress);
  bool ok = opened.ok;
  if (opened.projects.empty()) {
    err << "trevlin tree: no project to show\n";
    return kExitFailed;
  }
  editor.Start();
  editor.clock().Advance(kWatcherInterval);

  sim::SimTreeView* tree = ToolWindowTree(editor);
  if (tree == nullptr) {
    err << "trevlin tree: the add-in made no tree view\n";
    ReportAddinTrouble(editor, options.verbose, err);
    return kExitFailed;
  }
  const std::size_t components = CountComponents(*tree);
  std::size_t listed = 0;
  const std::unique_ptr<OutlineWriter> writer = MakeWriter(options, out);
  try {
    WriteOutline(
        *tree, opened.projects, {options.order, options.depth, options.filter}, *writer,
        [&] { progress.Report("listing procedures", ++listed, components, "components"); });
  } catch (const RuntimeError& e) {
    err << "trevlin tree: the tree could not be walked to its end: " << e.error().description;
    if (options.verbose) err << " (error " << e.error().number << ")";
    err << "\n";
    ok = false;
  }
  if (ReportAddinTrouble(editor, options.verbose, err)) ok = false;
  // Output that could not be written (> /dev/full) fails the command in the program's dispatch.
  return ok ? kExitOk : kExitFailed;
}

}  // namespace trevlin::tools
