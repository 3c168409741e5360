// The program's subcommands and its top-level options.
#include "tools/command_line.h"

#include <array>
#include <string_view>
#include <vector>

#include "scenario/suggestions.h"
#include "tools/conventions.h"
#include "tools/demo_command.h"
#include "tools/lsp_command.h"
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
  const char* const* usage;
  Run run = nullptr;
  RunWithInput runWithInput = nullptr;
};

constexpr std::array kSubcommands{
    Subcommand{"tree", "print the explorer's tree of folders of component files", &kTreeUsage,
               PrintTree},
    Subcommand{"shell", "type commands at a prompt in the editor with the add-in", &kShellUsage,
               nullptr, RunShell},
    Subcommand{"run", "run scenario scripts and report PASS or FAIL for each", &kRunUsage,
               RunScenarios},
    Subcommand{"demo", "a guided demonstration on the bundled example projects", &kDemoUsage,
               RunDemoCommand},
    Subcommand{"lsp", "a language server for exported VBA, for editors", &kLspUsage, RunLspCommand},
};

constexpr std::string_view kLicence =
    "Copyright (c) 2026 the Trevlin authors.\n"
    "Trevlin is free software under the MIT License (the file LICENSE of its sources).\n";

std::string Usage() {
  std::string text =
      "Usage: trevlin COMMAND [ARGUMENTS...]\n"
      "       trevlin help [COMMAND]\n"
      "       trevlin -h | --help | --version\n"
      "\n"
      "Trevlin's explorer add-in in the simulated VBA editor.\n"
      "\n"
      "Commands:\n";
  for (const Subcommand& subcommand : kSubcommands) {
    text += "  " + std::string(subcommand.name) + std::string(8 - subcommand.name.size(), ' ') +
            std::string(subcommand.summary) + "\n";
  }
  text += "  help    this text, or a command's with help COMMAND\n";
  text += "\nRun 'trevlin COMMAND --help' for a command's arguments.\n";
  return text;
}

const Subcommand* FindSubcommand(std::string_view name) {
  for (const Subcommand& subcommand : kSubcommands) {
    if (subcommand.name == name) return &subcommand;
  }
  return nullptr;
}

int UnknownCommand(std::ostream& err, const std::string& name) {
  std::vector<std::string> names;
  for (const Subcommand& subcommand : kSubcommands) names.emplace_back(subcommand.name);
  names.emplace_back("help");
  return UsageError(
      err, "",
      "unknown command " + name + scenario::DidYouMean(scenario::Suggestions(name, names)));
}

// help [COMMAND]: the program's usage, or the command's.
int Help(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.size() > 1) return UsageError(err, "help", "name one command at most");
  if (args.empty() || args.front() == "help" || IsHelpOption(args.front())) {
    return ShowUsage(out, Usage());
  }
  const Subcommand* subcommand = FindSubcommand(args.front());
  if (subcommand == nullptr) return UnknownCommand(err, args.front());
  return ShowUsage(out, *subcommand->usage);
}

int Dispatch(std::span<const std::string> args, const InputReader& input, std::ostream& out,
             std::ostream& err) {
  if (args.empty()) {
    err << Usage();
    return kExitUsage;
  }
  const std::string& first = args.front();
  if (IsHelpOption(first)) return Finished(out, err, "", ShowUsage(out, Usage()));
  if (first == "--version") {
    out << "trevlin " << TREVLIN_VERSION << "\n" << kLicence;
    return Finished(out, err, "", kExitOk);
  }
  if (first == "help") return Finished(out, err, "help", Help(args.subspan(1), out, err));
  if (first.starts_with('-')) {
    return UsageError(err, "", UnknownOption(first, {"--help", "--version"}));
  }
  const Subcommand* subcommand = FindSubcommand(first);
  if (subcommand == nullptr) return UnknownCommand(err, first);
  const int status = subcommand->runWithInput != nullptr
                         ? subcommand->runWithInput(args.subspan(1), input, out, err)
                         : subcommand->run(args.subspan(1), out, err);
  return Finished(out, err, subcommand->name, status);
}

}  // namespace

int RunCommandLine(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  return Dispatch(args, MakeStandardInputReader, out, err);
}

int RunCommandLine(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  return Dispatch(
      args, [&] { return MakeStreamLineReader(in, out, false); }, out, err);
}

}  // namespace trevlin::tools
