// Finding a scenario command in the table and checking its arguments.
#include "scenario/scenario_commands.h"

#include <string>

namespace trevlin::scenario {

namespace {

std::vector<CommandEntry> AllCommands() {
  std::vector<CommandEntry> all;
  for (std::span<const CommandEntry> group : {ProjectCommandEntries(), EditorCommandEntries(),
                                              UserCommandEntries(), ExpectCommandEntries()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  return all;
}

std::size_t WordCount(std::string_view name) {
  return name.find(' ') == std::string_view::npos ? 1 : 2;
}

std::string Usage(const CommandEntry& entry) {
  std::string usage(entry.name);
  if (!entry.arguments.empty()) usage += " " + std::string(entry.arguments);
  return usage;
}

}  // namespace

std::span<const CommandEntry> ScenarioCommands() {
  static const std::vector<CommandEntry> commands = AllCommands();
  return commands;
}

const CommandEntry* FindCommand(const ScenarioCommand& command) {
  for (const CommandEntry& entry : ScenarioCommands()) {
    const std::string_view name = entry.name;
    if (WordCount(name) == 1) {
      if (name == command.name) return &entry;
      continue;
    }
    const std::size_t blank = name.find(' ');
    if (name.substr(0, blank) == command.name && !command.args.empty() &&
        name.substr(blank + 1) == command.args.front()) {
      return &entry;
    }
  }
  return nullptr;
}

ScenarioCommand Bind(const CommandEntry& entry, const ScenarioCommand& command) {
  ScenarioCommand bound = command;
  bound.name = std::string(entry.name);
  bound.args.erase(bound.args.begin(),
                   bound.args.begin() + static_cast<std::ptrdiff_t>(WordCount(entry.name) - 1));
  const std::size_t count = bound.args.size();
  if (count < entry.minArgs || count > entry.maxArgs) {
    Fail("wrong arguments; usage: " + Usage(entry));
  }
  if (entry.text == TextArg::kRequired && !bound.text) {
    Fail("needs a <<END text; usage: " + Usage(entry));
  }
  if (entry.text == TextArg::kNone && bound.text) {
    Fail("takes no <<END text; usage: " + Usage(entry));
  }
  return bound;
}

}  // namespace trevlin::scenario
