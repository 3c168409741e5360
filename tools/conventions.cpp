// The conventions of trevlin's subcommands.
#include "tools/conventions.h"

#include <string>

#include "tools/command_line.h"

namespace trevlin::tools {

namespace {

std::string Program(std::string_view command) {
  return command.empty() ? std::string("trevlin") : "trevlin " + std::string(command);
}

}  // namespace

bool IsHelpOption(std::string_view arg) {
  return arg == "-h" || arg == "--help";
}

int UsageError(std::ostream& err, std::string_view command, std::string_view message) {
  const std::string program = Program(command);
  err << program << ": " << message << "\nsee '" << program << " --help'\n" << std::flush;
  return kExitUsage;
}

int Finished(std::ostream& out, std::ostream& err, std::string_view command, int status) {
  if (out.flush()) return status;
  err << Program(command) << ": the output could not be written (is the disk full?)\n"
      << std::flush;
  return kExitFailed;
}

int ShowUsage(std::ostream& out, std::string_view usage) {
  out << usage;
  return kExitOk;
}

}  // namespace trevlin::tools
