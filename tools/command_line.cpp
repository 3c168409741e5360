// The program's subcommands and its top-level options.
#include "tools/command_line.h"

#include <array>
#include <string_view>

#include "tools/demo_command.h"
#include "tools/run_command.h"
#include "tools/shell_command.h"
#include "tools/tree_command.h"

#ifndef TREVLIN_VERSION
#error "TREVLIN_VERSION comes from the project's version in CMake"
#endif

namespace trevlin::tools {

namespace {

using Run = int (*)(std::span<const std::string> args, std::ostream& out, std::ostream& err);
using RunWithInput = int (*)(std::span<const std::string> args, const InputReader& input,
                             std::ostream& out, std::ostream& err);

// A subcommand runs with or without the program's input.
struct Subcommand {
  std::string_view name;
  std::string_view summary;
  Run run = nullptr;
  RunWithInput runWithInput = nullptr;
};

constexpr std::array kSubcommands{
    Subcommand{"run", "run scenario scripts and report PASS or FAIL for each", RunScenarios},
    Subcommand{"tree", "print the explorer's tree of folders of component files", PrintTree},
    Subcommand{"shell", "type commands at a prompt in the editor with the add-in", nullptr,
               RunShell},
    Subcommand{"demo", "a guided demonstration on the bundled example projects", RunDemoCommand},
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

int Dispatch(std::span<const std::string> args, const InputReader& input, std::ostream& out,
             std::ostream& err) {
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
    if (subcommand.name != first) continue;
    if (subcommand.runWithInput != nullptr) {
      return subcommand.runWithInput(args.subspan(1), input, out, err);
    }
    return subcommand.run(args.subspan(1), out, err);
  }
  err << "trevlin: unknown command " << first << "\n";
  Usage(err);
  return kExitUsage;
}

}  // namespace

int RunCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  return Dispatch(args, MakeStandardInputReader, out, err);
}

int RunCommandLine(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  return Dispatch(
      args, [&] { return MakeStreamLineReader(in, out, true); }, out, err);
}

}  // namespace trevlin::tools
