// trevlin run: argument handling and the report of each scenario.
#include "tools/run_command.h"

#include <vector>

#include "scenario/scenario_runner.h"
#include "sim/files/utf8_path.h"
#include "tools/command_line.h"
#include "tools/register_trevlin.h"

namespace trevlin::tools {

const char* const kRunUsage =
    "Usage: trevlin run SCENARIO...\n"
    "\n"
    "Runs each scenario script in a fresh simulated editor with the Trevlin add-in registered,\n"
    "and prints PASS or FAIL for each; a failure shows its file, line, message and diff.\n"
    "Exit status: 0 when every scenario passed, 1 when any failed or could not be read,\n"
    "2 for a usage error. The language is described in docs/scenarios.md.\n";

int RunScenarios(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (!optionsEnded && arg == "--help") {
      out << kRunUsage;
      return kExitOk;
    }
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg.starts_with('-')) {
      err << "trevlin run: unknown option " << arg << "\n" << kRunUsage;
      return kExitUsage;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    err << "trevlin run: name at least one scenario file\n" << kRunUsage;
    return kExitUsage;
  }

  const scenario::BackendFactory backend = SimulatedTrevlin();
  int status = kExitOk;
  for (const std::string& file : files) {
    const scenario::ScenarioResult result =
        scenario::RunScenarioFile(sim::PathFromUtf8(file), backend);
    out << (result.passed() ? "PASS " : "FAIL ") << file << "\n" << result.output;
    if (result.passed()) continue;
    status = kExitFailed;
    if (result.outcome == scenario::ScenarioOutcome::kUnreadable) {
      out.flush();
      err << "trevlin run: " << scenario::FormatFailure(file, *result.failure);
    } else {
      out << scenario::FormatFailure(file, *result.failure);
    }
  }
  return status;
}

}  // namespace trevlin::tools
