// The help of trevlin shell: every command with its arguments a line each, and one command at a
// time with what it does and an example.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace trevlin::tools {

// What a command does and a line that runs it, for help COMMAND.
struct CommandHelp {
  std::string_view name;     // as the scenario table names it: "expect tree"
  std::string_view summary;  // what it does, one sentence
  std::string_view example;  // a line that runs it, on the bundled Excel example
  bool forUser = false;      // listed by help; the others by help scripting
};

// The help of every scenario command and of the shell's own, in the order help lists them.
std::span<const CommandHelp> ShellCommandHelp();

// Without a word: the shell's own commands and the user's, a line each with what it does, then
// where the others are. "scripting": the other scenario commands by group, a line each. With
// the words of a command ("caret", "expect tree"): its arguments, what it does and its example;
// with the start of commands' names, those commands a line each. Empty when no command starts
// with the word.
std::string ShellHelp(std::string_view word = {});

}  // namespace trevlin::tools
