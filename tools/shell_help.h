// The help of trevlin shell: every command with its arguments, a line each.
#pragma once

#include <string>
#include <string_view>

namespace trevlin::tools {

// The shell's own commands and the scenario commands by group; with a word, only the commands
// that start with it (empty when none does).
std::string ShellHelp(std::string_view word = {});

}  // namespace trevlin::tools
