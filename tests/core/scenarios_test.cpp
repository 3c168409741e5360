// Every scenario script in tests/scenarios, run end to end with the add-in registered: one test
// case per file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "scenario/scenario_runner.h"
#include "tools/register_trevlin.h"

namespace trevlin::testing {
namespace {

namespace fs = std::filesystem;

fs::path ScenariosDir() {
  const char* root = std::getenv("TREVLIN_SOURCE_DIR");
  return fs::path(root != nullptr ? root : TREVLIN_SOURCE_DIR_DEFAULT) / "tests" / "scenarios";
}

// The .scn files directly in the folder, sorted; the known-issues folder below is left out.
std::vector<fs::path> ScenarioFiles() {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(ScenariosDir(), ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".scn") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A test name from the file's stem: letters and digits kept, anything else an underscore.
std::string TestName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return name;
}

class Scenario : public ::testing::TestWithParam<fs::path> {};

TEST_P(Scenario, Passes) {
  const scenario::ScenarioResult result =
      scenario::RunScenarioFile(GetParam(), tools::SimulatedTrevlin());
  EXPECT_TRUE(result.passed()) << scenario::FormatFailure(result.name, *result.failure)
                               << "What the scenario printed:\n"
                               << result.output;
}

INSTANTIATE_TEST_SUITE_P(TestsScenarios, Scenario, ::testing::ValuesIn(ScenarioFiles()), TestName);

// A wrong source folder would otherwise run no scenario and pass.
TEST(Scenarios, TheFolderHoldsScenarios) {
  EXPECT_TRUE(fs::is_directory(ScenariosDir())) << ScenariosDir();
  EXPECT_FALSE(ScenarioFiles().empty()) << ScenariosDir();
}

}  // namespace
}  // namespace trevlin::testing
