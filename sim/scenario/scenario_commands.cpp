// Finding a scenario command in the table and checking its arguments.
#include "sim/scenario/scenario_commands.h"

#include <string>

namespace trevlin::sim {

namespace {

std::vector<CommandSpec> AllCommands() {
  std::vector<CommandSpec> all;
  for (std::span<const CommandSpec> group :
       {ProjectCommandSpecs(), EditorCommandSpecs(), UserCommandSpecs(), ExpectCommandSpecs()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  return all;
}

std::size_t WordCount(std::string_view name) {
  return name.find(' ') == std::string_view::npos ? 1 : 2;
}

std::string Usage(const CommandSpec& spec) {
  std::string usage(spec.name);
  if (!spec.arguments.empty()) usage += " " + std::string(spec.arguments);
  return usage;
}

}  // namespace

std::span<const CommandSpec> ScenarioCommands() {
  static const std::vector<CommandSpec> commands = AllCommands();
  return commands;
}

const CommandSpec* FindCommand(const ScenarioCommand& command) {
  for (const CommandSpec& spec : ScenarioCommands()) {
    const std::string_view name = spec.name;
    if (WordCount(name) == 1) {
      if (name == command.name) return &spec;
      continue;
    }
    const std::size_t blank = name.find(' ');
    if (name.substr(0, blank) == command.name && !command.args.empty() &&
        name.substr(blank + 1) == command.args.front()) {
      return &spec;
    }
  }
  return nullptr;
}

ScenarioCommand Bind(const CommandSpec& spec, const ScenarioCommand& command) {
  ScenarioCommand bound = command;
  bound.name = std::string(spec.name);
  bound.args.erase(bound.args.begin(),
                   bound.args.begin() + static_cast<std::ptrdiff_t>(WordCount(spec.name) - 1));
  const std::size_t count = bound.args.size();
  if (count < spec.minArgs || count > spec.maxArgs) {
    Fail("wrong arguments; usage: " + Usage(spec));
  }
  if (spec.text == TextArg::kRequired && !bound.text) {
    Fail("needs a <<END text; usage: " + Usage(spec));
  }
  if (spec.text == TextArg::kNone && bound.text) {
    Fail("takes no <<END text; usage: " + Usage(spec));
  }
  return bound;
}

}  // namespace trevlin::sim
