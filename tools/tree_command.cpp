// trevlin tree: arguments, opening the folders, the watcher's first tick, and the outline of the
// tool window's tree written as it is walked.
#include "tools/tree_command.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "sim/editor/components.h"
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
    "is a project, with the files of its subfolders; a subfolder with a project.ini or a .git of\n"
    "its own is a project of its own (so 'trevlin tree examples' opens each example, and a folder\n"
    "of checkouts each repository). The component files given themselves ('trevlin tree *.bas')\n"
    "are one project together. The projects open in the simulated editor, the first as the\n"
    "active one; the add-in builds its tree, and each component is expanded to list its\n"
    "declarations and procedures.\n"
    "\n"
    "  --json            the tree as JSON: projects, components and procedures with their kinds,\n"
    "                    scopes, files and lines (the schema: docs/tree-json.md)\n"
    "  --list            one line a project, component and procedure, its fields apart by tabs:\n"
    "                    item, kind, project, component, procedure, scope, path, first, last\n"
    "  -n, --line-numbers  in the drawn tree, each procedure's first and last line in its file\n"
    "  --depth N         only the first N levels, N from 1 to 4: 1 projects, 2 folders,\n"
    "                    3 components, 4 procedures (the default)\n"
    "  --filter PATTERN  only the names that match the pattern (* any text, ? one character,\n"
    "                    # a digit, [a-z] one of them; letter case ignored), and what holds them\n"
    "  --order ORDER     tree: as the tool window sorts them (the default); source: projects as\n"
    "                    given, components as their files, procedures as their module\n"
    "  --host HOST       open every project as a project of HOST (Excel, Word, Access or\n"
    "                    PowerPoint), whatever a project.ini says\n"
    "  --codepage N      read the files in code page N (1252 unless a project.ini says)\n"
    "  -v, --verbose     every note on its own, and the error number with each problem\n"
    "  -q, --quiet       no notes and no closing summary; problems still\n"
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
    "goes to standard error with the file, its line and what is wrong. Notes (a name taken from\n"
    "a file, a component renamed, an empty or locked project, Access sources in a project that\n"
    "is not Access's) go there too, one line for each kind with its count (-v for each note).\n"
    "The last line there says \"N projects, M components, K files left out\". Progress shows\n"
    "only on a terminal. Exit status: 0, 1 when something was left out, a filter matched\n"
    "nothing, the add-in failed or the output could not be written, 2 for a usage error.\n";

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

std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
  return GroupedNumber(count) + " " + std::string(count == 1 ? one : many);
}

// One closing line: "2 projects, 19 components, 1 file left out".
void Summary(const OpenResult& opened, std::ostream& err) {
  std::size_t components = 0;
  for (const OpenedFolder& project : opened.projects) {
    components += project.project->components().list().size();
  }
  err << "trevlin tree: " << Counted(opened.projects.size(), "project", "projects") << ", "
      << Counted(components, "component", "components") << ", "
      << Counted(opened.leftOut, "file", "files") << " left out\n";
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

int PrintTree(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const TreeArguments parsed = ParseTreeArguments(args);
  if (parsed.help) return ShowUsage(out, kTreeUsage);
  if (!parsed.options) return UsageError(err, "tree", parsed.usageError);
  const TreeOptions& options = *parsed.options;

  sim::Editor editor;
  RegisterTrevlin(editor);
  Progress progress(err, ProgressWanted(err, out));
  OpenOptions open;
  open.overrides = options.overrides;
  open.command = "tree";
  open.verbose = options.verbose;
  open.quiet = options.quiet;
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
  size_t matches = 0;
  try {
    matches = WriteOutline(
        *tree, opened.projects, {options.order, options.depth, options.filter}, *writer,
        [&] { progress.Report("listing procedures", ++listed, components, "components"); });
  } catch (const RuntimeError& e) {
    err << "trevlin tree: the tree could not be walked to its end: " << e.error().description;
    if (options.verbose) err << " (error " << e.error().number << ")";
    err << "\n";
    ok = false;
  }
  if (ReportAddinTrouble(editor, options.verbose, err)) ok = false;
  if (!options.quiet) Summary(opened, err);
  // As grep: a filter that matched nothing fails, with nothing else wrong to say so.
  if (options.filter && matches == 0) {
    if (!options.quiet) err << "trevlin tree: nothing matches " << *options.filter << "\n";
    ok = false;
  }
  // Output that could not be written (> /dev/full) fails the command in the program's dispatch.
  return ok ? kExitOk : kExitFailed;
}

}  // namespace trevlin::tools
