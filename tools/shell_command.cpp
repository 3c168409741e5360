// trevlin shell: its arguments and usage.
#include "tools/shell_command.h"

#include <chrono>
#include <vector>

#include "runtime/error.h"
#include "tools/conventions.h"
#include "tools/shell.h"

namespace trevlin::tools {

const char* const kShellUsage =
    "Usage: trevlin shell [OPTIONS] [PATH...]\n"
    "\n"
    "An interactive session in the simulated VBA editor with the Trevlin add-in. Opens each\n"
    "folder of component files, or Office document (.xlsm, .docm, .xls ...; only read), as a\n"
    "project (the first as the active one), starts the editor and shows the add-in's tree;\n"
    "without paths the editor waits for open and start. Then\n"
    "it runs the scenario commands typed at the prompt, one a line (help lists them, help\n"
    "COMMAND tells what one does; docs/scenarios.md describes them all). After each command it\n"
    "shows what the command printed, the boxes, dialogs and context menu it showed, and the\n"
    "tree when it changed, each node numbered. A node is named by its text, Module.Procedure or\n"
    "its number. A box or dialog that comes up with no answer queued is asked at the prompt.\n"
    "At a terminal, Tab completes, the arrows recall the history (kept in\n"
    "$XDG_STATE_HOME/trevlin/history), Ctrl-C cancels the line, and the add-in's timers run\n"
    "while you type, as in the editor. Exports go to the current folder.\n"
    "\n"
    "Standard input may be a pipe or a file: then no banner or prompt shows, time passes only\n"
    "on wait, and each error names the line of the input.\n"
    "\n"
    "  -v, --verbose  give the error numbers with the messages\n"
    "  -h, --help     this text\n"
    "\n"
    "Exit status: 0, 1 when a folder, file or command failed, 2 for a usage error.\n";

int RunShell(std::span<const std::string> args, const InputReader& input, std::ostream& out,
             std::ostream& err) {
  std::vector<std::string> dirs;
  ShellOptions options;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (!optionsEnded && IsHelpOption(arg)) return ShowUsage(out, kShellUsage);
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (arg == "-v" || arg == "--verbose")) {
      options.verbose = true;
    } else if (!optionsEnded && arg.size() > 1 && arg.starts_with('-')) {
      return UsageError(err, "shell", UnknownOption(arg, {"--verbose", "--help"}));
    } else {
      dirs.push_back(arg);
    }
  }
  const std::unique_ptr<LineReader> reader = input();
  if (reader->interactive()) options.wallClock = [] { return std::chrono::steady_clock::now(); };
  try {
    Shell shell(*reader, out, err, std::move(options));
    return shell.Run(dirs);
  } catch (const RuntimeError& raised) {
    err << "trevlin shell: the editor could not be set up: " << raised.error().description << "\n";
    return kExitFailed;
  }
}

}  // namespace trevlin::tools
