// The program's subcommands and its top-level options.
#include "tools/command_line.h"

#include <array>
#include <string_view>

#include "tools/run_command.h"
#include "tools/tree_command.h"

#ifndef TREVLIN_VERSION
#error "TREVLIN_VERSION comes from the project's version in CMake"
#endif

namespace trevlin::tools {

namespace {

struct Subcommand {
  std::string_view name;
  std::string_view summary;
  int (*run)(std::span<const std::string> args, std::ostream& out, std::ostream& err);
};

constexpr std::array kSubcommands{
    Subcommand{"run", "run scenario scripts and report PASS or FAIL for each", RunScenarios},
    Subcommand{"tree", "print the explorer's tree of folders of component files", PrintTree},
};

void Usage(std::ostream& stream) {
  stream << "Usage: trevlin COMMAND [ARGUMENTS...]\n"
            "       trevlin --help | --version\n"
            "\n"
            "Trevlin's explorer add-in in the simulated VBA editor.\n"
            "\n"
            "Commands:\n";
  for (const Subcommand& subcommand : kSubcommands) {
    stream << "  " << subcommand.name << std::string(8 - subcommand.name.size(), ' ')
           << subcommand.summary << "\n";
  }
  stream << "\nRun trevlin COMMAND --help for a command's arguments.\n";
}

}  // namespace

int RunCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    Usage(err);
    return kExitUsage;
  }
  const std::string& first = args.front();
  if (first == "--help" || first == "-h") {
    Usage(out);
    return kExitOk;
  }
  if (first == "--version") {
    out << "trevlin " << TREVLIN_VERSION << "\n";
    return kExitOk;
  }
  for (const Subcommand& subcommand : kSubcommands) {
    if (subcommand.name == first) return subcommand.run(args.subspan(1), out, err);
  }
  err << "trevlin: unknown command " << first << "\n";
  Usage(err);
  return kExitUsage;
}

}  // namespace trevlin::tools
