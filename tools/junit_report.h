// A JUnit XML report of scenario runs, the format CI systems read test results in.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "scenario/scenario_runner.h"

namespace trevlin::tools {

struct TimedResult {
  scenario::ScenarioResult result;
  double seconds = 0;
};

// One testsuite "trevlin run" with one testcase per scenario, named by its file: a failure as
// <failure> with the message and diff, a file that could not be read as <error>, what the
// scenario printed as <system-out>. Text that is not UTF-8, and characters XML 1.0 cannot hold,
// become U+FFFD.
void WriteJunitReport(std::ostream& out, std::span<const TimedResult> results);

}  // namespace trevlin::tools
