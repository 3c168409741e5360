// trevlin demo: the examples folder, built in or given, and the program's name to show.
#include "tools/demo_command.h"

#include <string_view>

#include "tools/command_line.h"
#include "tools/conventions.h"
#include "tools/demo.h"
#include "vba/files/utf8_path.h"

#ifndef TREVLIN_EXAMPLES_DIR
#error "TREVLIN_EXAMPLES_DIR comes from the source folder in CMake"
#endif

namespace trevlin::tools {

const char* const kDemoUsage =
    "Usage: trevlin demo [--examples DIR] [--program NAME]\n"
    "\n"
    "A short guided demonstration of the Trevlin add-in in the simulated VBA editor, on the\n"
    "bundled example projects: the tree as the watcher builds it, as the caret moves through a\n"
    "module, as a module is added and a procedure's code removed, each step captioned. It ends\n"
    "with the trevlin shell command line that goes on from there.\n"
    "\n"
    "  --examples DIR  the folder of the example projects (built in: " TREVLIN_EXAMPLES_DIR
    ")\n"
    "  --program NAME  the program as the closing command line names it (trevlin)\n"
    "  -h, --help      this text\n"
    "\n"
    "Exit status: 0, 1 when the add-in did not do what a step says, 2 for a usage error.\n";

int RunDemoCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  DemoOptions options;
  options.examples = vba::PathFromUtf8(TREVLIN_EXAMPLES_DIR);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (IsHelpOption(arg)) return ShowUsage(out, kDemoUsage);
    if (arg != "--examples" && arg != "--program") {
      return UsageError(err, "demo",
                        arg.starts_with('-')
                            ? UnknownOption(arg, {"--examples", "--program", "--help"})
                            : "unknown argument " + arg);
    }
    if (++i == args.size()) {
      return UsageError(err, "demo",
                        arg + (arg == "--examples" ? " needs a folder" : " needs a name"));
    }
    if (arg == "--examples") {
      options.examples = vba::PathFromUtf8(args[i]);
    } else {
      options.program = args[i];
    }
  }
  return RunDemo(options, out, err);
}

}  // namespace trevlin::tools
