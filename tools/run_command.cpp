// trevlin run: its arguments, the scenarios found in folders, the report of each and the summary.
#include "tools/run_command.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "scenario/scenario_runner.h"
#include "tools/command_line.h"
#include "tools/conventions.h"
#include "tools/junit_report.h"
#include "tools/register_trevlin.h"
#include "vba/files/utf8_path.h"

namespace trevlin::tools {

const char* const kRunUsage =
    "Usage: trevlin run [OPTIONS] SCENARIO|DIR...\n"
    "\n"
    "Runs each scenario script in a fresh simulated editor with the Trevlin add-in registered,\n"
    "and prints PASS or FAIL for each, then a line 'N passed, N failed'. A folder stands for\n"
    "every .scn file below it, in order of their paths. A failure's file, line, message and diff\n"
    "go to standard error. The language is described in docs/scenarios.md.\n"
    "\n"
    "  --junit FILE   also write the results to FILE as a JUnit XML report, for CI systems\n"
    "  -v, --verbose  give the error number of a scenario that cannot be read\n"
    "  -h, --help     this text\n"
    "\n"
    "Exit status: 0 when every scenario passed, 1 when any failed or could not be read, or the\n"
    "report could not be written, 2 for a usage error.\n";

namespace {

namespace fs = std::filesystem;

struct RunOptions {
  std::vector<std::string> paths;
  std::optional<std::string> junit;
  bool verbose = false;
};

// The .scn files below the folder, sorted by path; nothing when it is no folder.
std::optional<std::vector<std::string>> ScenariosBelow(const std::string& path) {
  std::error_code ec;
  const fs::path folder = vba::PathFromUtf8(path);
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  std::vector<std::string> files;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->path().extension() == ".scn" && it->is_regular_file(typeError)) {
      files.push_back(vba::PathToUtf8(it->path()));
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int RunScenarios(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  RunOptions options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
      options.paths.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (IsHelpOption(arg)) {
      return ShowUsage(out, kRunUsage);
    } else if (arg == "-v" || arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--junit" || arg.starts_with("--junit=")) {
      if (arg == "--junit" && ++i == args.size()) {
        return UsageError(err, "run", "--junit needs a file");
      }
      options.junit = arg == "--junit" ? args[i] : arg.substr(8);
      if (options.junit->empty()) return UsageError(err, "run", "--junit needs a file");
    } else {
      return UsageError(err, "run", UnknownOption(arg, {"--junit", "--verbose", "--help"}));
    }
  }
  if (options.paths.empty()) return UsageError(err, "run", "name a scenario file or folder");

  std::vector<std::string> files;
  for (const std::string& path : options.paths) {
    const std::optional<std::vector<std::string>> below = ScenariosBelow(path);
    if (!below) {
      files.push_back(path);
    } else if (below->empty()) {
      err << "trevlin run: note: " << path << " holds no .scn file\n";
    } else {
      files.insert(files.end(), below->begin(), below->end());
    }
  }

  const scenario::BackendFactory backend = SimulatedTrevlin();
  std::vector<TimedResult> results;
  std::size_t passed = 0;
  for (const std::string& file : files) {
    const auto start = std::chrono::steady_clock::now();
    scenario::ScenarioResult result = scenario::RunScenarioFile(vba::PathFromUtf8(file), backend);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    out << (result.passed() ? "PASS " : "FAIL ") << file << "\n" << result.output;
    if (result.passed()) {
      ++passed;
    } else {
      scenario::ScenarioFailure failure = *result.failure;
      if (options.verbose && result.outcome == scenario::ScenarioOutcome::kUnreadable) {
        failure.message += " (error " + std::to_string(failure.errorNumber) + ")";
      }
      out.flush();
      err << scenario::FormatFailure(file, failure) << std::flush;
    }
    results.push_back({std::move(result), took.count()});
  }
  out << passed << " passed, " << results.size() - passed << " failed\n";

  int status = passed == results.size() && !results.empty() ? kExitOk : kExitFailed;
  if (options.junit) {
    std::ofstream report(vba::PathFromUtf8(*options.junit), std::ios::binary);
    WriteJunitReport(report, results);
    if (!report.flush()) {
      err << "trevlin run: the report " << *options.junit << " could not be written\n";
      status = kExitFailed;
    }
  }
  return status;
}

}  // namespace trevlin::tools
