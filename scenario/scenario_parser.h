// Reading a scenario script: one command per line, blank-separated arguments, double quotes
// around an argument with blanks ("" inside for one quote), # comments, and <<END ... END for a
// multi-line text argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::scenario {

struct ScenarioCommand {
  int32_t line = 0;  // where the command starts, from 1
  std::string name;
  std::vector<std::string> args;
  std::optional<std::string> text;  // the <<END block, lines joined with "\n", no final newline
};

struct ScenarioSyntaxError {
  int32_t line = 0;
  std::string message;
};

struct ParsedScenario {
  std::vector<ScenarioCommand> commands;
  std::vector<ScenarioSyntaxError> errors;
  // The marker of a text whose closing line has not come: the source ended inside it.
  std::optional<std::string> unclosed_marker;
};

ParsedScenario ParseScenario(std::string_view source);

}  // namespace trevlin::scenario
