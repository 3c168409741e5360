// trevlin shell: its arguments and usage.
#include "tools/shell_command.h"

#include <vector>

#include "runtime/error.h"
#include "tools/shell.h"

namespace trevlin::tools {

const char* const kShellUsage =
    "Usage: trevlin shell [PATH...]\n"
    "\n"
    "An interactive session in the simulated VBA editor with the Trevlin add-in. Opens each\n"
    "folder of component files, or Office document (.xlsm, .docm, .xls ...; only read), as a\n"
    "project (the first as the active one), starts the editor and shows the add-in's tree;\n"
    "without paths the editor waits for open and start. Then it runs the scenario commands\n"
    "typed at the prompt, one a line (help lists them; docs/scenarios.md describes them). After\n"
    "each command it shows what the command printed, the boxes, dialogs and context menu it\n"
    "showed, and the tree when it changed. A box or dialog that comes up with no answer queued\n"
    "is asked at the prompt. Standard input may be a pipe or a file; the lines read are shown\n"
    "after the prompts.\n"
    "Exit status: 0, 1 when a folder, file or command failed, 2 for a usage error.\n";

int RunShell(std::span<const std::string> args, const InputReader& input, std::ostream& out,
             std::ostream& err) {
  std::vector<std::string> dirs;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (!optionsEnded && arg == "--help") {
      out << kShellUsage;
      return kExitOk;
    }
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg.starts_with('-')) {
      err << "trevlin shell: unknown option " << arg << "\n" << kShellUsage;
      return kExitUsage;
    } else {
      dirs.push_back(arg);
    }
  }
  const std::unique_ptr<LineReader> reader = input();
  try {
    Shell shell(*reader, out, err);
    return shell.Run(dirs);
  } catch (const RuntimeError& raised) {
    err << "trevlin shell: the editor could not be set up: " << raised.error().description << "\n";
    return kExitFailed;
  }
}

}  // namespace trevlin::tools
