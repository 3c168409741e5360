// The shell's help, made from the scenario command table so it lists what the session runs.
#include "tools/shell_help.h"

#include <array>
#include <vector>

#include "scenario/scenario_commands.h"

namespace trevlin::tools {

namespace {

struct Group {
  std::string_view title;
  std::span<const scenario::CommandEntry> (*entries)();
};

constexpr std::array kGroups{
    Group{"Projects, components and code", scenario::ProjectCommandEntries},
    Group{"The editor, time and faults", scenario::EditorCommandEntries},
    Group{"The user at the tool window, boxes and dialogs", scenario::UserCommandEntries},
    Group{"Expectations and printing", scenario::ExpectCommandEntries},
};

struct Builtin {
  std::string_view name;
  std::string_view arguments;
};

constexpr std::array kBuiltins{
    Builtin{"help", "[COMMAND]"},
    Builtin{"history", ""},
    Builtin{"quit", ""},
};

// The shell's own commands; the scenario commands' help is in their table.
constexpr std::array kBuiltinHelp{
    CommandHelp{"help", "lists the commands, or tells what one does with an example", "help caret",
                true},
    CommandHelp{"history", "lists the commands typed so far in this session, numbered", "history",
                true},
    CommandHelp{"quit", "leaves the shell; so do exit and the end of the input (Ctrl-D)", "quit",
                true},
};

// The shell's commands, then the scenario table's in its order.
std::vector<CommandHelp> AllHelp() {
  std::vector<CommandHelp> all(kBuiltinHelp.begin(), kBuiltinHelp.end());
  for (const scenario::CommandEntry& entry : scenario::ScenarioCommands()) {
    all.push_back({entry.name, entry.summary, entry.example, entry.forUser});
  }
  return all;
}

const std::vector<CommandHelp>& Help() {
  static const std::vector<CommandHelp> help = AllHelp();
  return help;
}

bool Matches(std::string_view name, std::string_view word) {
  return word.empty() || name.starts_with(word);
}

std::string Usage(std::string_view name, std::string_view arguments) {
  std::string usage(name);
  if (!arguments.empty()) usage += " " + std::string(arguments);
  return usage;
}

const CommandHelp* HelpOf(std::string_view name) {
  for (const CommandHelp& help : Help()) {
    if (help.name == name) return &help;
  }
  return nullptr;
}

// The text in lines of at most 80 characters, each indented by two blanks.
std::string Wrapped(std::string_view text) {
  constexpr std::size_t kWidth = 78;
  std::string lines, line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
      lines += "  " + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
    start = end + 1;
  }
  if (!line.empty()) lines += "  " + line + "\n";
  return lines;
}

// The command of exactly these words, with its usage.
std::string OneCommand(std::string_view word) {
  std::string usage;
  for (const Builtin& builtin : kBuiltins) {
    if (builtin.name == word) usage = Usage(builtin.name, builtin.arguments);
  }
  for (const scenario::CommandEntry& entry : scenario::ScenarioCommands()) {
    if (entry.name == word) usage = Usage(entry.name, entry.arguments);
  }
  const CommandHelp* help = HelpOf(word);
  if (usage.empty() || help == nullptr) return {};
  return usage + "\n" + Wrapped(help->summary) + "  example: " + std::string(help->example) + "\n";
}

}  // namespace

std::span<const CommandHelp> ShellCommandHelp() {
  return Help();
}

std::string ShellHelp(std::string_view word) {
  if (std::string one = OneCommand(word); !one.empty()) return one;
  const bool scripting = word == "scripting";
  std::string text;
  std::string section;
  // A command's usage, then what it does in a column of its own (on the next line after a long
  // usage), in lines of at most 80 characters.
  const auto listed = [](std::string_view name, std::string_view arguments) {
    constexpr std::size_t kColumn = 32, kWidth = 80;
    std::string lines = "  " + Usage(name, arguments);
    std::string line;
    if (lines.size() + 2 > kColumn) {
      lines += "\n";
    } else {
      line = lines;
      lines.clear();
    }
    const std::string_view summary = HelpOf(name)->summary;
    for (std::size_t start = 0; start < summary.size();) {
      std::size_t end = summary.find(' ', start);
      if (end == std::string_view::npos) end = summary.size();
      const std::string_view next = summary.substr(start, end - start);
      if (line.size() > kColumn && line.size() + 1 + next.size() > kWidth) {
        lines += line + "\n";
        line.clear();
      }
      if (line.size() < kColumn) {
        line.append(kColumn - line.size(), ' ');
      } else {
        line += ' ';
      }
      line += next;
      start = end + 1;
    }
    return lines + line + "\n";
  };
  if (!scripting) {
    for (const Builtin& builtin : kBuiltins) {
      if (Matches(builtin.name, word)) section += listed(builtin.name, builtin.arguments);
    }
    for (const scenario::CommandEntry& entry : scenario::ScenarioCommands()) {
      if (entry.forUser && Matches(entry.name, word)) {
        section += listed(entry.name, entry.arguments);
      }
    }
    if (!section.empty()) text += (word.empty() ? "Commands\n" : "") + section;
  }
  if (word.empty()) {
    text +=
        "\nhelp COMMAND tells what a command does, with an example; help scripting lists\n"
        "the commands of scenario scripts (code, time, faults, expectations and more).\n"
        "KEY names a node by its text, its name without the kind (ReportTitle),\n"
        "Module.Procedure (its component is expanded for it), or the number beside it in\n"
        "the tree. Tab completes commands, nodes, captions and files. After each command\n"
        "the shell shows what changed; print tree shows the whole tree. A box or file\n"
        "dialog that comes up with no answer queued is asked at the prompt. Exports go to\n"
        "the current folder.\n";
    return text;
  }
  for (const Group& group : kGroups) {
    section.clear();
    for (const scenario::CommandEntry& entry : group.entries()) {
      if (!entry.forUser && (scripting || Matches(entry.name, word))) {
        section += "  " + Usage(entry.name, entry.arguments) + "\n";
      }
    }
    if (!section.empty()) {
      text += (text.empty() ? "" : "\n") + std::string(group.title) + "\n" + section;
    }
  }
  if (scripting) {
    text +=
        "\nThese are the scenario language's other commands, which trevlin run runs from\n"
        ".scn files; the shell takes them too. A text (<<END) follows on the lines after\n"
        "the command, up to a line END. docs/scenarios.md describes each command.\n";
  }
  return text;
}

}  // namespace trevlin::tools
