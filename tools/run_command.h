// trevlin run: scenario files through the simulated editor with the add-in registered.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace trevlin::tools {

// The text of trevlin run --help.
extern const char* const kRunUsage;

// Runs each file in turn: "PASS file" or "FAIL file" on out, then what the scenario printed and,
// for a failure, where and why with the diff; a file that cannot be read goes to err. Returns
// kExitOk when every scenario passed, kExitFailed otherwise, kExitUsage for bad arguments.
int RunScenarios(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace trevlin::tools
