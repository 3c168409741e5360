// Every scenario script in tests/scenarios, run end to end with the add-in registered: one test
// case per file.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenario/scenario_runner.h"
#include "tests/scenario_files.h"
#include "tools/register_trevlin.h"

namespace trevlin::testing {
namespace {

namespace fs = std::filesystem;

class Scenario : public ::testing::TestWithParam<fs::path> {};

TEST_P(Scenario, Passes) {
  const scenario::ScenarioResult result =
      scenario::RunScenarioFile(GetParam(), tools::SimulatedTrevlin());
  EXPECT_TRUE(result.passed()) << scenario::FormatFailure(result.name, *result.failure)
                               << "What the scenario printed:\n"
                               << result.output;
}

INSTANTIATE_TEST_SUITE_P(TestsScenarios, Scenario, ::testing::ValuesIn(ScenarioFiles()),
                         ScenarioTestName);

// A wrong source folder would otherwise run no scenario and pass.
TEST(Scenarios, TheFolderHoldsScenarios) {
  EXPECT_TRUE(fs::is_directory(ScenariosDir())) << ScenariosDir();
  EXPECT_FALSE(ScenarioFiles().empty()) << ScenariosDir();
}

}  // namespace
}  // namespace trevlin::testing
