// trevlin run: scenario files through the simulated editor with the add-in registered.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace trevlin::tools {

// The text of trevlin run --help.
extern const char* const kRunUsage;

// Runs each file, and each .scn file below each folder given, in turn: "PASS file" or "FAIL
// file" on out with what the scenario printed, the failure's place, message and diff on err, and
// at the end "N passed, N failed". Returns kExitOk when every scenario passed, kExitFailed
// otherwise or when the JUnit report could not be written, kExitUsage for bad arguments.
int RunScenarios(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace trevlin::tools
