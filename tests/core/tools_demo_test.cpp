// trevlin demo through the program's entry point: its captions in order with the tree after
// each, the command line it ends with, a step whose check fails, and usage errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/core/tools_fixture.h"

namespace trevlin::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The demo from the source folder, as scripts/demo runs it from a clone's top.
class DemoTest : public ProgramTest {
 protected:
  DemoTest() : previous_(fs::current_path()) { fs::current_path(SourceDir()); }
  ~DemoTest() override { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

// The text from the caption that starts with start to the next caption or the end.
std::string Step(const std::string& demo, const std::string& start) {
  const std::size_t from = demo.find("\n" + start);
  if (from == std::string::npos) return {};
  const std::size_t to = demo.find("\n\n" + std::to_string(std::stoi(start) + 1) + ". ", from);
  return demo.substr(from + 1, to == std::string::npos ? std::string::npos : to - from);
}

TEST_F(DemoTest, CaptionsEachStepAndShowsTheTreeAfterIt) {
  ASSERT_EQ(Run({"demo", "--examples", "examples"}), tools::kExitOk) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string demo = out.str();
  EXPECT_THAT(demo, StartsWith("Trevlin in the simulated VBA editor: the explorer's tree as the "
                               "add-in keeps it, step\nby step, on the example projects in "
                               "examples.\n\n1. "));
  EXPECT_EQ(Step(demo, "1. "),
            "1. The editor opens the example project excel-budget, the Excel workbook "
            "BudgetTool, and\n"
            "   starts with the Trevlin add-in connected. Its tool window waits hidden until the\n"
            "   watcher's first tick, 500 ms later, builds the tree and shows it: the project "
            "and its\n"
            "   folders, each folder closed.\n"
            "\n"
            "   trevlin> open examples/excel-budget\n"
            "   trevlin> start\n"
            "   trevlin> wait 500\n"
            "\n"
            " - BudgetTool (Budget 2026.xlsm)\n"
            "   + Microsoft Excel Objects\n"
            "   + Modules\n"
            "   + MSForms\n"
            "   + Class Modules\n");
  EXPECT_THAT(Step(demo, "2. "), HasSubstr("     - modReport\n"
                                           ">        (Declaration)\n"
                                           "         AddExpense\n"));
  EXPECT_THAT(Step(demo, "3. "), HasSubstr(">        ReportTitle (Property Get)\n"));
  EXPECT_THAT(Step(demo, "4. "), HasSubstr(">        AddExpense\n"));
  EXPECT_THAT(Step(demo, "5. "), HasSubstr("   trevlin> popup \"I&nsert\" \"&Module\"\n"));
  EXPECT_THAT(Step(demo, "5. "), HasSubstr("       modScratch\n>      Module1\n   + MSForms\n"));
  EXPECT_THAT(Step(demo, "6. "), HasSubstr("         NextEntryId\n>        Pause\n"));
  const std::string last = Step(demo, "7. ");
  EXPECT_THAT(last, HasSubstr("\nThe add-in shows a message box \"Trevlin\":\n"
                              "  Remove the code of \"Pause\"?\n"
                              "The user answers OK.\n"));
  EXPECT_THAT(last, HasSubstr("         CategoryName\n"
                              ">        EntriesCounted\n"
                              "         IsLibraryLoaded\n"
                              "         MacroStub\n"
                              "         MonthBalance\n"
                              "         NextEntryId\n"
                              "         RecalculateBudget\n"));
  EXPECT_THAT(demo, EndsWith("\n\n  trevlin shell examples/excel-budget\n"));
  EXPECT_EQ(Step(demo, "8. "), "");
}

TEST_F(DemoTest, TheClosingCommandNamesTheProgramAsGiven) {
  ASSERT_EQ(Run({"demo", "--program", "build/my trevlin", "--examples",
                 (SourceDir() / "examples").string()}),
            tools::kExitOk);
  EXPECT_THAT(out.str(), EndsWith("\n  'build/my trevlin' shell examples/excel-budget\n"));
}

// Without modReport the caret of step 2 has nowhere to go: the demo stops there and says so.
TEST_F(DemoTest, AStepThatDoesNotHoldStopsTheDemo) {
  const fs::path examples = dir() / "examples";
  fs::create_directories(examples);
  fs::copy(SourceDir() / "examples" / "excel-budget", examples / "excel-budget");
  fs::remove(examples / "excel-budget" / "modReport.bas");
  EXPECT_EQ(Run({"demo", "--examples", examples.string()}), tools::kExitFailed);
  EXPECT_THAT(err.str(), StartsWith("trevlin demo: the add-in did not do what step 2 says: "
                                    "step 2:1: caret: "));
  EXPECT_THAT(out.str(), HasSubstr("\n2. The user clicks"));
  EXPECT_THAT(out.str(), Not(HasSubstr("\n3. ")));
}

TEST_F(DemoTest, UsageErrorsExitWithTwo) {
  EXPECT_EQ(Run({"demo", "--examples"}), tools::kExitUsage);
  EXPECT_EQ(err.str(), "trevlin demo: --examples needs a folder\nsee 'trevlin demo --help'\n");
  EXPECT_EQ(Run({"demo", "--program"}), tools::kExitUsage);
  EXPECT_EQ(err.str(), "trevlin demo: --program needs a name\nsee 'trevlin demo --help'\n");
  EXPECT_EQ(Run({"demo", "now"}), tools::kExitUsage);
  EXPECT_EQ(err.str(), "trevlin demo: unknown argument now\nsee 'trevlin demo --help'\n");
  EXPECT_EQ(Run({"demo", "--help"}), tools::kExitOk);
  EXPECT_THAT(out.str(), StartsWith("Usage: trevlin demo [--examples DIR] [--program NAME]\n"));
}

}  // namespace
}  // namespace trevlin::testing
