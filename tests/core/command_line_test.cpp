// The trevlin program's command line: its reports, exit statuses, help and version.
#include "tools/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace trevlin::tools {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A folder of its own for each test, so that tests run in parallel processes never share one.
fs::path FreshFolder() {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return fs::temp_directory_path() /
         ("trevlin-command-line-" + test + "-" + std::to_string(std::random_device()()));
}

// Scenario files in a folder of their own, and the program run on arguments.
class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() : dir_(FreshFolder()) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~CommandLineTest() override { fs::remove_all(dir_); }

  std::string Scenario(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }

  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunCommandLine(args, out, err);
  }

  std::ostringstream out;
  std::ostringstream err;

 private:
  fs::path dir_;
};

TEST_F(CommandLineTest, ReportsEachScenarioAndFailsWhenOneFails) {
  const std::string good = Scenario("good.scn",
                                    "new-project Book\n"
                                    "add Book module Module1\n"
                                    "start\n"
                                    "wait 500\n"
                                    "print tree\n");
  const std::string bad = Scenario("bad.scn",
                                   "new-project Book\n"
                                   "expect active-project Other\n"
                                   "wait 100\n");
  EXPECT_EQ(Run({"run", good}), kExitOk);
  EXPECT_EQ(out.str(), "PASS " + good +
                           "\n"
                           " - Book\n"
                           "   + Modules\n");
  EXPECT_EQ(err.str(), "");

  EXPECT_EQ(Run({"run", good, bad}), kExitFailed);
  EXPECT_THAT(out.str(), StartsWith("PASS " + good + "\n"));
  EXPECT_THAT(out.str(), HasSubstr("FAIL " + bad + "\n" + bad +
                                   ":2: expect active-project: the active project is Book\n"));
  EXPECT_EQ(err.str(), "");
}

TEST_F(CommandLineTest, AFileThatCannotBeReadFailsOnStandardError) {
  const std::string missing = (fs::temp_directory_path() / "no-such-dir" / "x.scn").string();
  EXPECT_EQ(Run({"run", missing}), kExitFailed);
  EXPECT_EQ(out.str(), "FAIL " + missing + "\n");
  EXPECT_THAT(err.str(), StartsWith("trevlin run: " + missing + ": cannot read the scenario"));
}

TEST_F(CommandLineTest, UsageErrorsExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{}, "Usage: trevlin COMMAND"},
      {{"frobnicate"}, "trevlin: unknown command frobnicate"},
      {{"run"}, "trevlin run: name at least one scenario file"},
      {{"run", "--fast", "a.scn"}, "trevlin run: unknown option --fast"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), kExitUsage) << c.message;
    EXPECT_THAT(err.str(), StartsWith(c.message));
    EXPECT_EQ(out.str(), "") << c.message;
  }
}

TEST_F(CommandLineTest, HelpAndVersionGoToStandardOutput) {
  EXPECT_EQ(Run({"--help"}), kExitOk);
  EXPECT_THAT(out.str(), HasSubstr("  run "));
  EXPECT_EQ(Run({"run", "--help"}), kExitOk);
  EXPECT_THAT(out.str(), StartsWith("Usage: trevlin run SCENARIO...\n"));
  EXPECT_EQ(Run({"--version"}), kExitOk);
  // The project's version from CMake: three numbers.
  const std::string version = out.str();
  ASSERT_THAT(version, StartsWith("trevlin "));
  EXPECT_EQ(version.back(), '\n');
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
  EXPECT_EQ(version.find_first_not_of("0123456789.\n", 8), std::string::npos) << version;
  EXPECT_EQ(err.str(), "");
}

// A file named like an option after -- is a file.
TEST_F(CommandLineTest, DoubleDashEndsTheOptions) {
  EXPECT_EQ(Run({"run", "--", "--help"}), kExitFailed);
  EXPECT_EQ(out.str(), "FAIL --help\n");
}

}  // namespace
}  // namespace trevlin::tools
