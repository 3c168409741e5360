// trevlin lsp: its arguments, and the server run on the program's own input and output.
#include "tools/lsp_command.h"

#include <iostream>

#include "tools/command_line.h"
#include "tools/conventions.h"
#if TREVLIN_HAVE_LSP
#include "lsp/language_server.h"
#endif

namespace trevlin::tools {

const char* const kLspUsage =
    "Usage: trevlin lsp [--stdio]\n"
    "\n"
    "A language server for exported VBA (.bas, .cls, .frm, .dsr) over standard input and\n"
    "output, for editors with a Language Server Protocol client: each module's outline (its\n"
    "declarations with their members, and its procedures), the symbols of every component file\n"
    "and Office document below the workspace's folders, the definition of a procedure's name,\n"
    "and a fold per procedure. A module of an Office document opens read-only by its\n"
    "trevlin: URI (the request trevlin/moduleText gives its text).\n"
    "\n"
    "  --stdio     standard input and output (the only transport; accepted for clients that\n"
    "              pass it)\n"
    "  -h, --help  this text\n"
    "\n"
    "Exit status: 0 after the client's shutdown and exit, 1 when its input ends or exit comes\n"
    "without shutdown, 2 for a usage error.\n";

int RunLspCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  for (const std::string& arg : args) {
    if (IsHelpOption(arg)) return ShowUsage(out, kLspUsage);
    if (arg != "--stdio") {
      return UsageError(err, "lsp",
                        (arg.starts_with('-') ? "unknown option " : "unknown argument ") + arg);
    }
  }
#if TREVLIN_HAVE_LSP
  // The protocol's frames are bytes: standard output carries nothing else.
  std::ios::sync_with_stdio(false);
  return lsp::RunLanguageServer(std::cin, std::cout);
#else
  err << "trevlin lsp: not in this build: the language server is built on Linux\n";
  return kExitFailed;
#endif
}

}  // namespace trevlin::tools
