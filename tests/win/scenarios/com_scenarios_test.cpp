// Every scenario of tests/scenarios run through the real add-in DLL, registered and created
// through COM, its tool window a real ActiveX control: each gives the result it gives in the
// simulated backend, printed output and failure included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scenario/scenario_runner.h"
#include "tests/win/com_backend/com_backend.h"
#include "tests/win/dll_registration.h"
#include "tools/register_trevlin.h"

namespace trevlin::testing {
namespace {

namespace fs = std::filesystem;

class RegisteredDllEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    dll_ = std::make_unique<RegisteredDll>(BuiltDll());
    ASSERT_TRUE(dll_->ok()) << "the DLL did not register";
  }
  void TearDown() override { dll_.reset(); }

 private:
  std::unique_ptr<RegisteredDll> dll_;
};

[[maybe_unused]] const ::testing::Environment* const kDll =
    ::testing::AddGlobalTestEnvironment(new RegisteredDllEnvironment);

fs::path ScenariosDir() {
  const char* root = std::getenv("TREVLIN_SOURCE_DIR");
  return fs::path(root != nullptr ? root : TREVLIN_SOURCE_DIR_DEFAULT) / "tests" / "scenarios";
}

std::vector<fs::path> ScenarioFiles() {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(ScenariosDir(), ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".scn")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string TestName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return name;
}

std::string Describe(const scenario::ScenarioResult& result) {
  std::string text =
      result.passed() ? "passed\n" : scenario::FormatFailure(result.name, *result.failure);
  return text + "printed:\n" + result.output;
}

// Where the real system rightly shows something else (docs/scenarios.md, Differences): the
// scenario stops at that line with that text under Wine, and is compared up to there.
struct Difference {
  std::string scenario;
  int32_t line;
  std::string actual;  // a line of the failure's diff
};
const std::vector<Difference> kDifferences = {
    // The save dialog's own question is Wine's text, which does not name the file.
    {"export_import", 55, "+ File already exists."},
};

class ThroughTheDll : public ::testing::TestWithParam<fs::path> {};

TEST_P(ThroughTheDll, GivesTheResultOfTheSimulatedBackend) {
  const scenario::ScenarioResult simulated =
      scenario::RunScenarioFile(GetParam(), tools::SimulatedTrevlin());
  const scenario::ScenarioResult real = scenario::RunScenarioFile(GetParam(), ComBackendFactory());
  const auto documented =
      std::find_if(kDifferences.begin(), kDifferences.end(),
                   [&](const Difference& d) { return d.scenario == GetParam().stem().string(); });
  if (documented != kDifferences.end()) {
    ASSERT_FALSE(real.passed()) << "the documented difference is gone: " << Describe(real);
    EXPECT_EQ(real.failure->line, documented->line) << Describe(real);
    EXPECT_NE(real.failure->diff.find(documented->actual), std::string::npos) << Describe(real);
    EXPECT_TRUE(simulated.passed()) << Describe(simulated);
    return;
  }
  EXPECT_TRUE(real.passed()) << Describe(real);
  EXPECT_EQ(Describe(real), Describe(simulated));
}

INSTANTIATE_TEST_SUITE_P(TestsScenarios, ThroughTheDll, ::testing::ValuesIn(ScenarioFiles()),
                         TestName);

TEST(ThroughTheDllSuite, FindsTheScenarios) {
  EXPECT_GE(ScenarioFiles().size(), 10u) << ScenariosDir().string();
}

}  // namespace
}  // namespace trevlin::testing
