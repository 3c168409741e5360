// The shell's help, made from the scenario command table so it lists what the session runs.
#include "tools/shell_help.h"

#include <array>
#include <span>

#include "scenario/scenario_commands.h"

namespace trevlin::tools {

namespace {

struct Group {
  std::string_view title;
  std::span<const scenario::CommandSpec> (*specs)();
};

constexpr std::array kGroups{
    Group{"Projects, components and code", scenario::ProjectCommandSpecs},
    Group{"The editor, time and faults", scenario::EditorCommandSpecs},
    Group{"The user at the tool window, boxes and dialogs", scenario::UserCommandSpecs},
    Group{"Expectations and printing", scenario::ExpectCommandSpecs},
};

struct Builtin {
  std::string_view name;
  std::string_view summary;
};

constexpr std::array kBuiltins{
    Builtin{"help [COMMAND]", "these lines, or those of the commands that start with COMMAND"},
    Builtin{"history", "the commands typed so far, numbered"},
    Builtin{"quit", "leaves the shell (so does exit, or the end of the input)"},
};

bool Matches(std::string_view name, std::string_view word) {
  return word.empty() || name.starts_with(word);
}

}  // namespace

std::string ShellHelp(std::string_view word) {
  std::string text;
  std::string section;
  for (const Builtin& builtin : kBuiltins) {
    if (!Matches(builtin.name, word)) continue;
    std::string line = "  " + std::string(builtin.name);
    line.append(line.size() < 20 ? 20 - line.size() : 1, ' ');
    section += line + std::string(builtin.summary) + "\n";
  }
  if (!section.empty()) text += "The shell\n" + section;
  for (const Group& group : kGroups) {
    section.clear();
    for (const scenario::CommandSpec& entry : group.specs()) {
      if (!Matches(entry.name, word)) continue;
      section += "  " + std::string(entry.name);
      if (!entry.arguments.empty()) section += " " + std::string(entry.arguments);
      section += "\n";
    }
    if (!section.empty())
      text += (text.empty() ? "" : "\n") + std::string(group.title) + "\n" + section;
  }
  if (word.empty()) {
    text +=
        "\nA text (<<END) follows on the lines after the command, up to a line END. A message box\n"
        "or file dialog that comes up with no answer queued (answer, choose) is asked at the\n"
        "prompt. KEY is a node's key in double quotes; print tree json shows every key.\n"
        "docs/scenarios.md describes each command.\n";
  }
  return text;
}

}  // namespace trevlin::tools
