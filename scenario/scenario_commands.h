// The table of scenario commands: each command's words, its arguments, what runs it, and what
// the shell's help says of it.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "scenario/scenario_context.h"
#include "scenario/scenario_parser.h"

namespace trevlin::scenario {

// The command as its handler sees it: name holds all its words ("expect tree"), args only what
// follows them.
using CommandRun = void (*)(ScenarioContext& context, const ScenarioCommand& command);

enum class TextArg { kNone, kRequired, kOptional };

struct CommandEntry {
  std::string_view name;       // one word, or two for expect and print: "expect tree"
  std::string_view arguments;  // as docs/scenarios.md writes them
  std::size_t minArgs = 0;
  std::size_t maxArgs = 0;
  TextArg text = TextArg::kNone;
  CommandRun run = nullptr;
  std::string_view summary;  // what it does, one sentence, for the shell's help COMMAND
  std::string_view example;  // a line that runs it, on the bundled Excel example
  // One of the dozen commands a person at the shell needs, which its help lists first; the
  // others are a script's (help scripting).
  bool forUser = false;
};

inline constexpr bool kForUser = true;

inline constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

// Every command, in the order of docs/scenarios.md.
std::span<const CommandEntry> ScenarioCommands();

// The entry of a command by its words; nullptr for an unknown command.
const CommandEntry* FindCommand(const ScenarioCommand& command);

// The command with its words in name and the rest in args; fails with the usage when the count
// of arguments or the text does not fit the entry.
ScenarioCommand Bind(const CommandEntry& entry, const ScenarioCommand& command);

// The groups of commands, one file each.
std::span<const CommandEntry> ProjectCommandEntries();
std::span<const CommandEntry> EditorCommandEntries();
std::span<const CommandEntry> UserCommandEntries();
std::span<const CommandEntry> ExpectCommandEntries();

}  // namespace trevlin::scenario
