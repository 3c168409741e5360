// The program's command line: its subcommands, --help and --version, and the exit statuses.
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>

#include "tools/line_reader.h"

namespace trevlin::tools {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a scenario failed or could not be read
inline constexpr int kExitUsage = 2;

// The program's input, for the commands that read it: makes the line reader when one asks.
using InputReader = std::function<std::unique_ptr<LineReader>()>;

// Runs the program on its arguments (without the program's name). Results go to out, errors to
// err; input is read from standard input. Returns the exit status.
int RunCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err);
// The same with input read from in, each line read shown on out after its prompt.
int RunCommandLine(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace trevlin::tools
