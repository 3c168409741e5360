// trevlin tree through the program's entry point: the examples drawn and as JSON, folders with
// broken files and folders that cannot be read, --host, and usage errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/tools_fixture.h"
#include "tests/core/tools_json.h"

namespace trevlin::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// modBudget and clsExpense as tests/scenarios/procedures.scn expects them listed, their folders
// opened.
constexpr const char* kModules =
    "   - Modules\n"
    "     - modBudget\n"
    "         (Declaration)\n"
    "         CategoryName\n"
    "         EntriesCounted\n"
    "         IsLibraryLoaded\n"
    "         MacroStub\n"
    "         MonthBalance\n"
    "         NextEntryId\n"
    "         Pause\n"
    "         RecalculateBudget\n"
    "         SumAmounts\n"
    "         Touch\n"
    "     - modConstants\n"
    "         (Declaration)\n"
    "     - modReport\n"
    "         (Declaration)\n"
    "         AddExpense\n"
    "         PrintSummary\n"
    "         ReportTitle (Property Get)\n"
    "         ReportTitle (Property Let)\n"
    "       modScratch\n"
    "   - MSForms\n";
constexpr const char* kClsExpense =
    "     - clsExpense\n"
    "         (Declaration)\n"
    "         Amount (Property Get)\n"
    "         Amount (Property Let)\n"
    "         AppendTo\n"
    "         Class_Initialize\n"
    "         Owner (Property Get)\n"
    "         Owner (Property Set)\n"
    "         Receipt (Property Get)\n"
    "         Receipt (Property Let)\n"
    "         Receipt (Property Set)\n"
    "         RowIndex (Property Get)\n"
    "         RowIndex (Property Let)\n"
    "     - clsPerson\n";

constexpr const char* kBudgetKey = "BudgetTool(C:\\Users\\Ann\\Documents\\Budget 2026.xlsm)";

// The parsed nodes drawn as the tool window draws them, for comparison with the drawn tree.
void Draw(const Json& nodes, int depth, std::string& out) {
  for (const Json& node : nodes.array) {
    const bool children = !node["children"].array.empty();
    const bool expanded = node["expanded"].boolean;
    out += node["selected"].boolean ? '>' : ' ';
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
    out += !children ? ' ' : expanded ? '-' : '+';
    out += ' ' + node["text"].string + '\n';
    if (children && expanded) Draw(node["children"], depth + 1, out);
  }
}

// Every node: its depth and the node.
void Flatten(const Json& nodes, int depth, std::vector<std::pair<int, const Json*>>& all) {
  for (const Json& node : nodes.array) {
    all.emplace_back(depth, &node);
    Flatten(node["children"], depth + 1, all);
  }
}

using TreeCommandTest = ProgramTest;

// The locked project is left out; every node with children is open, so every procedure shows.
TEST_F(TreeCommandTest, DrawsTheWholeTreeWithEveryProcedure) {
  ASSERT_EQ(Run({"tree", Example("excel-budget"), Example("locked-vault")}), tools::kExitOk)
      << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string tree = out.str();
  EXPECT_THAT(tree, StartsWith(" - BudgetTool (Budget 2026.xlsm)\n"
                               "   - Microsoft Excel Objects\n"
                               "     - Sheet1\n"
                               "         (Declaration)\n"
                               "         Worksheet_BeforeDoubleClick\n"));
  EXPECT_THAT(tree, HasSubstr(kModules));
  EXPECT_THAT(tree, HasSubstr(kClsExpense));
  EXPECT_THAT(tree, Not(HasSubstr("Vault")));
  EXPECT_THAT(tree, Not(HasSubstr(" + "))) << "a node left closed";
  EXPECT_THAT(tree, Not(HasSubstr(">"))) << "nothing is selected";
}

TEST_F(TreeCommandTest, TheJsonIsTheSameTreeWithKeysTagsAndImages) {
  ASSERT_EQ(Run({"tree", Example("excel-budget"), Example("word-letters")}), tools::kExitOk);
  const std::string drawn = out.str();
  ASSERT_EQ(Run({"tree", "--json", Example("excel-budget"), Example("word-letters")}),
            tools::kExitOk);
  ASSERT_FALSE(out.str().empty());
  EXPECT_EQ(out.str().back(), '\n');
  const Json tree = ParseJson(out.str());
  ASSERT_EQ(tree.kind, Json::Kind::kArray);

  std::string redrawn;
  Draw(tree, 0, redrawn);
  EXPECT_EQ(redrawn, drawn);

  std::vector<std::pair<int, const Json*>> all;
  Flatten(tree, 0, all);
  const std::vector<std::string> tagOfDepth{"Project", "Folder", "CodeModule", "CodeItem"};
  const Json* pause = nullptr;
  for (const auto& [depth, node] : all) {
    EXPECT_EQ((*node)["tag"].string, tagOfDepth.at(static_cast<std::size_t>(depth)))
        << (*node)["key"].string;
    if (!(*node)["children"].array.empty()) {
      EXPECT_TRUE((*node)["expanded"].boolean) << (*node)["key"].string;
    }
    if ((*node)["key"].string == std::string(kBudgetKey) + "..modBudget..Pause") pause = node;
  }
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ((*pause)["text"].string, "Pause");
  EXPECT_EQ((*pause)["image"].string, "CodeItem");
  EXPECT_EQ(tree.array[0]["key"].string, kBudgetKey);
  EXPECT_EQ(tree.array[0]["image"].string, "Project");
  EXPECT_EQ(tree.array[1]["text"].string, "LetterMacros (Letters.docm)");
}

// The host's folder is named from the active project's host, which --host gives every project.
TEST_F(TreeCommandTest, HostOverridesTheManifests) {
  ASSERT_EQ(Run({"tree", "--host", "Word", Example("excel-budget")}), tools::kExitOk);
  EXPECT_THAT(out.str(), StartsWith(" - BudgetTool (Budget 2026.xlsm)\n"
                                    "   - Microsoft Word Objects\n"));
}

// Each problem names the file and what is wrong; the project opens without the files left out,
// and the other folders open.
TEST_F(TreeCommandTest, BrokenFilesAndFoldersAreReportedAndTheRestIsShown) {
  const std::string broken = (dir() / "broken").string();
  Write("broken/project.ini", "name = Scraps\r\nfile = C:\\Scraps.xlsm\r\nhost = Excel\r\n");
  Write("broken/modGood.bas", "Attribute VB_Name = \"modGood\"\r\nSub Fine()\r\nEnd Sub\r\n");
  Write("broken/NoName.bas", "Sub A()\r\nEnd Sub\r\n");
  Write("broken/Binary.bas", "Attribute VB_Name = \"Binary\"\r\n\x01\x02\r\n");
  const std::string missing = (dir() / "missing").string();

  EXPECT_EQ(Run({"tree", broken, missing, Example("excel-budget")}), tools::kExitFailed);
  const auto file = [&](const char* name) { return (dir() / "broken" / name).string(); };
  EXPECT_EQ(err.str(), "trevlin tree: " + file("Binary.bas") +
                           " line 2: control character 0x01 (not a text file)\n"
                           "trevlin tree: note: " +
                           file("NoName.bas") +
                           ": no Attribute VB_Name: named NoName after the file\n"
                           "trevlin tree: " +
                           missing + ": no such folder\n");
  EXPECT_THAT(out.str(), StartsWith(" - Scraps (Scraps.xlsm)\n"
                                    "   - Modules\n"
                                    "     - modGood\n"
                                    "         Fine\n"
                                    "     - NoName\n"
                                    "         A\n"
                                    " - BudgetTool (Budget 2026.xlsm)\n"));
  EXPECT_THAT(out.str(), HasSubstr(kClsExpense));
}

TEST_F(TreeCommandTest, UsageErrorsExitWithTwoAndHelpWithNought) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"tree"}, "trevlin tree: name at least one folder\n"},
      {{"tree", "--json"}, "trevlin tree: name at least one folder\n"},
      {{"tree", Example("excel-budget"), "--host"}, "trevlin tree: --host needs a host name\n"},
      {{"tree", "--xml", Example("excel-budget")}, "trevlin tree: unknown option --xml\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), tools::kExitUsage) << c.message;
    EXPECT_THAT(err.str(), StartsWith(c.message + "Usage: trevlin tree "));
    EXPECT_EQ(out.str(), "") << c.message;
  }
  EXPECT_EQ(Run({"tree", "--help"}), tools::kExitOk);
  EXPECT_THAT(out.str(), StartsWith("Usage: trevlin tree [--json] [--host HOST] DIR...\n"));
  EXPECT_EQ(err.str(), "");
  // A folder named like an option after --.
  EXPECT_EQ(Run({"tree", "--", "--json"}), tools::kExitFailed);
  EXPECT_EQ(err.str(), "trevlin tree: --json: no such folder\n");
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace trevlin::testing
