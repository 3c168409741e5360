// The conventions of trevlin's subcommands.
#include "tools/conventions.h"

#include <string>
#include <vector>

#include "scenario/suggestions.h"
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

std::string UnknownOption(std::string_view option, std::initializer_list<std::string_view> known) {
  const std::string_view name = option.substr(0, option.find('='));
  const std::vector<std::string> candidates(known.begin(), known.end());
  return "unknown option " + std::string(name) +
         scenario::DidYouMean(scenario::Suggestions(name, candidates));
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
