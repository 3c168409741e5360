// The program's command line: its subcommands, --help and --version, and the exit statuses.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace trevlin::tools {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a scenario failed or could not be read
inline constexpr int kExitUsage = 2;

// Runs the program on its arguments (without the program's name). Results go to out, errors to
// err. Returns the exit status.
int RunCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace trevlin::tools
