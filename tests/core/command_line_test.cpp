// The trevlin program's command line: run's reports and exit statuses, and the conventions every
// subcommand keeps: help, usage errors in one line, write errors that fail.
#include "tools/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace trevlin::tools {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A folder of its own for each test, so that tests run in parallel processes never share one.
fs::path FreshFolder() {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return fs::temp_directory_path() /
         ("trevlin-command-line-" + test + "-" + std::to_string(std::random_device()()));
}

// Output to a full disk: every write fails.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
};

// Scenario files in a folder of their own, and the program run on arguments.
class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() : dir_(FreshFolder()) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~CommandLineTest() override { fs::remove_all(dir_); }

  // name with / between folders; the path as the system writes it.
  std::string Scenario(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / fs::path(name).make_preferred();
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    std::istringstream in;
    return RunCommandLine(args, in, out, err);
  }

  const fs::path& dir() const { return dir_; }

  std::ostringstream out;
  std::ostringstream err;

 private:
  fs::path dir_;
};

const std::string kGood =
    "new-project Book\n"
    "add Book module Module1\n"
    "start\n"
    "wait 500\n"
    "print tree\n";
const std::string kBad =
    "new-project Book\n"
    "expect active-project Other\n"
    "wait 100\n";

// PASS and FAIL on standard output with the summary, each failure's place on standard error.
TEST_F(CommandLineTest, RunReportsEachScenarioAndFailsWhenOneFails) {
  const std::string good = Scenario("good.scn", kGood);
  const std::string bad = Scenario("bad.scn", kBad);
  EXPECT_EQ(Run({"run", good}), kExitOk);
  EXPECT_EQ(out.str(), "PASS " + good +
                           "\n"
                           " - Book\n"
                           "   + Modules\n"
                           "1 passed, 0 failed\n");
  EXPECT_EQ(err.str(), "");

  EXPECT_EQ(Run({"run", good, bad}), kExitFailed);
  EXPECT_THAT(out.str(), StartsWith("PASS " + good + "\n"));
  EXPECT_THAT(out.str(), EndsWith("FAIL " + bad + "\n1 passed, 1 failed\n"));
  EXPECT_EQ(err.str(), bad + ":2: expect active-project: the active project is Book\n");
}

// A folder stands for the .scn files below it, in order of their paths.
TEST_F(CommandLineTest, RunTakesFolders) {
  const std::string b = Scenario("suite/b.scn", kGood);
  const std::string a = Scenario("suite/deeper/a.scn", kGood);
  Scenario("suite/notes.txt", "not a scenario");
  Scenario("empty/readme.txt", "none here");
  EXPECT_EQ(Run({"run", (dir() / "suite").string()}), kExitOk);
  EXPECT_EQ(out.str().find("PASS " + b), 0u) << out.str();
  EXPECT_THAT(out.str(), HasSubstr("PASS " + a + "\n"));
  EXPECT_THAT(out.str(), EndsWith("\n2 passed, 0 failed\n"));
  EXPECT_LT(out.str().find(b), out.str().find(a)) << "b.scn sorts before deeper/a.scn";

  const std::string empty = (dir() / "empty").string();
  EXPECT_EQ(Run({"run", empty}), kExitFailed) << "nothing ran";
  EXPECT_EQ(out.str(), "0 passed, 0 failed\n");
  EXPECT_EQ(err.str(), "trevlin run: note: " + empty + " holds no .scn file\n");
}

// In plain words; the number with --verbose.
TEST_F(CommandLineTest, RunReportsAFileThatCannotBeRead) {
  const std::string missing = (dir() / "no-such-dir" / "x.scn").string();
  EXPECT_EQ(Run({"run", missing}), kExitFailed);
  EXPECT_EQ(out.str(), "FAIL " + missing + "\n0 passed, 1 failed\n");
  EXPECT_EQ(err.str(), missing + ": cannot read the scenario: " + missing + ": file not found\n");
  EXPECT_EQ(Run({"run", "-v", missing}), kExitFailed);
  EXPECT_THAT(err.str(), EndsWith(": file not found (error 53)\n"));
}

TEST_F(CommandLineTest, RunWritesAJunitReport) {
  const std::string good = Scenario("good.scn", kGood);
  const std::string bad = Scenario("bad & worse.scn", kBad);
  const std::string missing = (dir() / "missing.scn").string();
  const std::string report = (dir() / "report.xml").string();
  EXPECT_EQ(Run({"run", "--junit", report, good, bad, missing}), kExitFailed);
  std::ifstream in(report, std::ios::binary);
  const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_THAT(xml, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites tests=\"3\" "
                              "failures=\"1\" errors=\"1\" time=\""));
  EXPECT_THAT(xml, HasSubstr("<testcase classname=\"scenario\" name=\"" + good + "\" time=\""));
  EXPECT_THAT(xml, HasSubstr("<system-out> - Book\n   + Modules\n</system-out>"));
  EXPECT_THAT(xml, HasSubstr("bad &amp; worse.scn\" time="));
  EXPECT_THAT(xml, HasSubstr("<failure message=\"line 2: expect active-project: the active "
                             "project is Book\">"));
  EXPECT_THAT(xml, HasSubstr("<error message=\"cannot read the scenario: "));
  EXPECT_THAT(xml, EndsWith("  </testsuite>\n</testsuites>\n"));

  const std::string nowhere = (dir() / "no-such-dir" / "report.xml").string();
  EXPECT_EQ(Run({"run", "--junit=" + nowhere, good}), kExitFailed);
  EXPECT_EQ(err.str(), "trevlin run: the report " + nowhere + " could not be written\n");
}

// One line that says what is wrong, one that says where the help is; nothing on standard output.
TEST_F(CommandLineTest, UsageErrorsTakeTwoLinesAndExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"frobnicate"}, "trevlin: unknown command frobnicate\nsee 'trevlin --help'\n"},
      {{"shel"}, "trevlin: unknown command shel; did you mean shell?\nsee 'trevlin --help'\n"},
      {{"--frob"}, "trevlin: unknown option --frob\nsee 'trevlin --help'\n"},
      {{"help", "tre"}, "trevlin: unknown command tre; did you mean tree?\nsee 'trevlin --help'\n"},
      {{"help", "run", "tree"},
       "trevlin help: name one command at most\nsee 'trevlin help --help'\n"},
      {{"run"}, "trevlin run: name a scenario file or folder\nsee 'trevlin run --help'\n"},
      {{"run", "--fast", "a.scn"},
       "trevlin run: unknown option --fast\nsee 'trevlin run --help'\n"},
      {{"run", "--junit"}, "trevlin run: --junit needs a file\nsee 'trevlin run --help'\n"},
      {{"shell", "--fast"}, "trevlin shell: unknown option --fast\nsee 'trevlin shell --help'\n"},
      {{"demo", "--fast"}, "trevlin demo: unknown option --fast\nsee 'trevlin demo --help'\n"},
      {{"tree", "--host", "Powerpoint2"},
       "trevlin tree: --host is Excel, Word, Access or PowerPoint, not Powerpoint2\n"
       "see 'trevlin tree --help'\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), kExitUsage) << c.message;
    EXPECT_EQ(err.str(), c.message);
    EXPECT_EQ(out.str(), "") << c.message;
  }
  EXPECT_EQ(Run({}), kExitUsage);
  EXPECT_THAT(err.str(), StartsWith("Usage: trevlin COMMAND"));
}

// -h, --help and help COMMAND say the same on standard output.
TEST_F(CommandLineTest, HelpGoesToStandardOutput) {
  for (const std::string command : {"tree", "run", "shell", "demo"}) {
    EXPECT_EQ(Run({command, "--help"}), kExitOk) << command;
    const std::string help = out.str();
    EXPECT_THAT(help, StartsWith("Usage: trevlin " + command + " "));
    EXPECT_EQ(Run({command, "-h"}), kExitOk);
    EXPECT_EQ(out.str(), help) << command;
    EXPECT_EQ(Run({"help", command}), kExitOk);
    EXPECT_EQ(out.str(), help) << command;
    EXPECT_EQ(err.str(), "");
  }
  EXPECT_EQ(Run({"-h"}), kExitOk);
  const std::string usage = out.str();
  EXPECT_THAT(usage, HasSubstr("\n  shell   type commands at a prompt"));
  EXPECT_THAT(usage, HasSubstr("\n  help    this text"));
  EXPECT_EQ(Run({"help"}), kExitOk);
  EXPECT_EQ(out.str(), usage);
}

TEST_F(CommandLineTest, TheVersionNamesTheLicence) {
  EXPECT_EQ(Run({"--version"}), kExitOk);
  const std::string version = out.str().substr(0, out.str().find('\n'));
  // The project's version from CMake: three numbers.
  ASSERT_THAT(version, StartsWith("trevlin "));
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
  EXPECT_EQ(version.find_first_not_of("0123456789.", 8), std::string::npos) << version;
  EXPECT_THAT(out.str(), HasSubstr("under the MIT License (the file LICENSE of its sources)"));
  EXPECT_EQ(err.str(), "");
}

// A full disk or a closed pipe fails the command, whatever it wrote.
TEST_F(CommandLineTest, AWriteErrorOnStandardOutputFails) {
  const std::string good = Scenario("good.scn", kGood);
  struct Case {
    std::vector<std::string> args;
    std::string command;
    std::string input;
  };
  const Case cases[] = {
      {{"--version"}, "trevlin", ""},         {{"help", "run"}, "trevlin help", ""},
      {{"run", "--help"}, "trevlin run", ""}, {{"run", good}, "trevlin run", ""},
      {{"shell"}, "trevlin shell", "help\n"}, {{"demo"}, "trevlin demo", ""},
      {{"tree", "-h"}, "trevlin tree", ""},
  };
  for (const Case& c : cases) {
    FullDisk disk;
    std::ostream full(&disk);
    std::istringstream in(c.input);
    err.str("");
    EXPECT_EQ(RunCommandLine(c.args, in, full, err), kExitFailed) << c.command;
    EXPECT_EQ(err.str(), c.command + ": the output could not be written (is the disk full?)\n");
  }
}

// A file named like an option after -- is a file.
TEST_F(CommandLineTest, DoubleDashEndsTheOptions) {
  EXPECT_EQ(Run({"run", "--", "--help"}), kExitFailed);
  EXPECT_EQ(out.str(), "FAIL --help\n0 passed, 1 failed\n");
}

}  // namespace
}  // namespace trevlin::tools
