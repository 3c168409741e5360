// Every scenario of tests/scenarios run through the real add-in DLL, registered and created
// through COM, its tool window a real ActiveX control: each gives the result it gives in the
// simulated backend, printed output and failure included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "scenario/scenario_runner.h"
#include "tests/scenario_files.h"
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
                         ScenarioTestName);

// The scenarios that open menus, against an editor whose bars and own captions are German or
// French: the add-in finds the editor's menus and commands by their Ids, and gives the result
// of the English simulated editor.
struct LocalizedCase {
  fs::path file;
  EditorLanguage language;
};

void PrintTo(const LocalizedCase& c, std::ostream* os) {
  *os << c.file.stem().string() << " (" << LanguageName(c.language) << ")";
}

std::vector<LocalizedCase> LocalizedCases() {
  std::vector<LocalizedCase> cases;
  for (const fs::path& file : ScenarioFiles()) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("\npopup ") == std::string::npos && text.find("menu \"") == std::string::npos)
      continue;
    for (EditorLanguage language : {EditorLanguage::kGerman, EditorLanguage::kFrench})
      cases.push_back({file, language});
  }
  return cases;
}

class ThroughTheDllLocalized : public ::testing::TestWithParam<LocalizedCase> {};

TEST_P(ThroughTheDllLocalized, GivesTheResultOfTheEnglishSimulatedBackend) {
  const LocalizedCase& c = GetParam();
  std::ifstream in(c.file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string name = c.file.stem().string();
  const scenario::ScenarioResult simulated =
      scenario::RunScenario(name, text, c.file.parent_path(), tools::SimulatedTrevlin());
  const scenario::ScenarioResult real =
      scenario::RunScenario(name, LocalizeScenario(text, c.language), c.file.parent_path(),
                            ComBackendFactory(c.language));
  const auto documented = std::find_if(kDifferences.begin(), kDifferences.end(),
                                       [&](const Difference& d) { return d.scenario == name; });
  if (documented != kDifferences.end()) {
    ASSERT_FALSE(real.passed()) << Describe(real);
    EXPECT_EQ(real.failure->line, documented->line) << Describe(real);
    return;
  }
  EXPECT_TRUE(real.passed()) << Describe(real);
  EXPECT_EQ(Describe(real), Describe(simulated));
}

std::string LocalizedTestName(const ::testing::TestParamInfo<LocalizedCase>& param) {
  std::string name =
      param.param.file.stem().string() + "_" + std::string(LanguageName(param.param.language));
  std::replace_if(
      name.begin(), name.end(),
      [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(MenuScenarios, ThroughTheDllLocalized,
                         ::testing::ValuesIn(LocalizedCases()), LocalizedTestName);

TEST(ThroughTheDllSuite, FindsTheScenarios) {
  EXPECT_GE(ScenarioFiles().size(), 10u) << ScenariosDir().string();
}

}  // namespace
}  // namespace trevlin::testing
