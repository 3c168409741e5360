// trevlin shell: an interactive session in the simulated editor with the add-in.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "tools/command_line.h"

namespace trevlin::tools {

// The text of trevlin shell --help.
extern const char* const kShellUsage;

// Reads commands from the input's line reader until quit or its end. Returns kExitOk,
// kExitFailed when a folder, file or command failed, kExitUsage for bad arguments.
int RunShell(std::span<const std::string> args, const InputReader& input, std::ostream& out,
             std::ostream& err);

}  // namespace trevlin::tools
