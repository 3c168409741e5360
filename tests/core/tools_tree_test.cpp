// trevlin tree through the program's entry point: the examples drawn, the options that shape the
// tree, paths that are no project folder, broken files and folders, --host and --codepage, usage
// errors, and output that cannot be written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "tests/core/tools_fixture.h"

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

using TreeCommandTest = ProgramTest;

std::string LockedNote() {
  return "trevlin tree: note: " + Example("locked-vault") +
         ": the project Vault is locked for viewing; the explorer shows no locked project\n";
}

// The locked project is left out; every node with children is open, so every procedure shows.
TEST_F(TreeCommandTest, DrawsTheWholeTreeWithEveryProcedure) {
  ASSERT_EQ(Run({"tree", Example("excel-budget"), Example("locked-vault")}), tools::kExitOk)
      << err.str();
  EXPECT_EQ(err.str(), LockedNote());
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

// A small project whose modules show each option: the files' order (First.bas holds Zeta) and
// the modules' own order differ from the tree's.
class TreeShapeTest : public TreeCommandTest {
 protected:
  void SetUp() override {
    Write("shapes/project.ini", "name = Shapes\r\nfile = C:\\Shapes.xlsm\r\n");
    Write("shapes/First.bas",
          "Attribute VB_Name = \"Zeta\"\r\nOption Explicit\r\n\r\nPublic Sub Run()\r\nEnd Sub\r\n"
          "Private Function Area() As Double\r\nEnd Function\r\n");
    Write("shapes/Second.bas", "Attribute VB_Name = \"Alpha\"\r\nSub Draw()\r\nEnd Sub\r\n");
    Write("shapes/Shape.cls",
          "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
          "Attribute VB_Name = \"Shape\"\r\n"
          "Property Let Size(ByVal v As Long)\r\nEnd Property\r\n"
          "Property Get Size() As Long\r\nEnd Property\r\n");
  }
  std::string Shapes() const { return (dir() / "shapes").string(); }
};

TEST_F(TreeShapeTest, DepthFilterOrderAndLineNumbersShapeTheTree) {
  struct Case {
    std::vector<std::string> options;
    std::string tree;
  };
  const Case cases[] = {
      {{"--depth", "1"}, " + Shapes (Shapes.xlsm)\n"},
      {{"--depth=2"},
       " - Shapes (Shapes.xlsm)\n"
       "   + Modules\n"
       "   + Class Modules\n"},
      {{"--depth", "3"},
       " - Shapes (Shapes.xlsm)\n"
       "   - Modules\n"
       "     + Alpha\n"
       "     + Zeta\n"
       "   - Class Modules\n"
       "     + Shape\n"},
      {{"-n"},
       " - Shapes (Shapes.xlsm)\n"
       "   - Modules\n"
       "     - Alpha\n"
       "         Draw  2-3\n"
       "     - Zeta\n"
       "         (Declaration)  2\n"
       "         Area  6-7\n"
       "         Run  4-5\n"
       "   - Class Modules\n"
       "     - Shape\n"
       "         Size (Property Get)  8-9\n"
       "         Size (Property Let)  6-7\n"},
      {{"--order", "source"},
       " - Shapes (Shapes.xlsm)\n"
       "   - Modules\n"
       "     - Zeta\n"
       "         (Declaration)\n"
       "         Run\n"
       "         Area\n"
       "     - Alpha\n"
       "         Draw\n"
       "   - Class Modules\n"
       "     - Shape\n"
       "         Size (Property Let)\n"
       "         Size (Property Get)\n"},
      // The matching nodes and those above them; letter case is ignored.
      {{"--filter", "r*"},
       " - Shapes (Shapes.xlsm)\n"
       "   - Modules\n"
       "     - Zeta\n"
       "         Run\n"},
      {{"--filter", "SIZE"},
       " - Shapes (Shapes.xlsm)\n"
       "   - Class Modules\n"
       "     - Shape\n"
       "         Size (Property Get)\n"
       "         Size (Property Let)\n"},
      // A matching node whose children do not match shows closed.
      {{"--filter", "Zeta"},
       " - Shapes (Shapes.xlsm)\n"
       "   - Modules\n"
       "     + Zeta\n"},
      {{"--filter", "nothing*"}, ""},
      {{"--filter", "[A-B]*", "--depth", "3"},
       " - Shapes (Shapes.xlsm)\n"
       "   - Modules\n"
       "     + Alpha\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"tree"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(Shapes());
    EXPECT_EQ(Run(args), tools::kExitOk) << err.str();
    EXPECT_EQ(out.str(), c.tree) << ::testing::PrintToString(c.options);
    EXPECT_EQ(err.str(), "") << ::testing::PrintToString(c.options);
  }
}

// A folder of folders opens each project below it; a file or document given where a folder is
// expected says so, and a shell's glob over a folder of projects (README's examples/*) works.
TEST_F(TreeCommandTest, PathsThatAreNoProjectFolderSaySo) {
  const std::string empty = (dir() / "empty").string();
  std::filesystem::create_directories(empty);
  const std::string book = Write("Book1.xlsm", "PK");
  const std::string notes = Write("notes.txt", "notes");
  const std::string module = Write("loose/Module1.bas", "Attribute VB_Name = \"Module1\"\r\n");
  const std::string missing = (dir() / "missing").string();
  const std::string loose = (dir() / "loose").string();
  struct Case {
    std::vector<std::string> paths;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{book},
       tools::kExitFailed,
       "trevlin tree: " + book +
           ": neither a zip package nor a compound file, so no Office document\n"
           "trevlin tree: no project to show\n"},
      {{module},
       tools::kExitFailed,
       "trevlin tree: " + module + " is a component file; give the folder that holds it (" + loose +
           ")\ntrevlin tree: no project to show\n"},
      {{missing, Example("word-letters")},
       tools::kExitFailed,
       "trevlin tree: " + missing + ": no such file or folder\n"},
      {{notes, Example("word-letters")},
       tools::kExitOk,
       "trevlin tree: note: " + notes + " is a file, not a folder of component files: left out\n"},
      {{empty},
       tools::kExitOk,
       "trevlin tree: note: " + empty + ": no component files; the project VBAProject is empty\n"},
      {{Example("word-letters"), Example("word-letters")},
       tools::kExitOk,
       "trevlin tree: note: " + Example("word-letters") +
           ": the project LetterMacros (C:\\Users\\Ann\\Documents\\Letters.docm) is open already, "
           "from " +
           Example("word-letters") + ": not opened again\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"tree"};
    args.insert(args.end(), c.paths.begin(), c.paths.end());
    EXPECT_EQ(Run(args), c.status) << c.err;
    EXPECT_EQ(err.str(), c.err);
  }

  // The examples folder: a project each, in the folder's order, the locked one left out.
  ASSERT_EQ(Run({"tree", "--depth", "1", (SourceDir() / "examples").string()}), tools::kExitOk);
  EXPECT_EQ(out.str(),
            " + OrdersDb (Orders.accdb)\n"
            " + BudgetTool (Budget 2026.xlsm)\n"
            " + Planung (Übersicht München.xlsm)\n"
            " + LetterMacros (Letters.docm)\n");
  EXPECT_EQ(err.str(), LockedNote());
  std::vector<std::string> glob{"tree", "--json"};
  for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "examples")) {
    glob.push_back(entry.path().string());
  }
  EXPECT_EQ(Run(glob), tools::kExitOk) << err.str();
}

// Each problem names the file and what is wrong; the project opens without the files left out,
// and the other folders open.
TEST_F(TreeCommandTest, BrokenFilesAndFoldersAreReportedAndTheRestIsShown) {
  const std::string broken = (dir() / "broken").string();
  Write("broken/project.ini", "name = Scraps\r\nfile = C:\\Scraps.xlsm\r\nhost = Excel\r\n");
  Write("broken/modGood.bas", "Attribute VB_Name = \"modGood\"\r\nSub Fine()\r\nEnd Sub\r\n");
  Write("broken/NoName.bas", "Sub A()\r\nEnd Sub\r\n");
  Write("broken/Binary.bas", "Attribute VB_Name = \"Binary\"\r\n\x01\x02\r\n");
  Write("broken/Long.bas", "Attribute VB_Name = \"AVeryLongModuleNameOfThirtyTwoLs\"\r\n");
  const std::string missing = (dir() / "missing").string();

  EXPECT_EQ(Run({"tree", broken, missing, Example("excel-budget")}), tools::kExitFailed);
  const auto file = [&](const char* name) { return (dir() / "broken" / name).string(); };
  EXPECT_EQ(err.str(), "trevlin tree: " + file("Binary.bas") +
                           " line 2: control character 0x01 (not a text file)\n"
                           "trevlin tree: note: " +
                           file("Long.bas") +
                           " line 1: Excel refuses the name: AVeryLongModuleNameOfThirtyTwoLs has "
                           "32 letters; a module name has at most 31; shown all the same, as "
                           "Access allows it\n"
                           "trevlin tree: note: " +
                           file("NoName.bas") +
                           ": no Attribute VB_Name: named NoName after the file\n"
                           "trevlin tree: " +
                           missing + ": no such file or folder\n");
  EXPECT_THAT(out.str(), StartsWith(" - Scraps (Scraps.xlsm)\n"
                                    "   - Modules\n"
                                    "       AVeryLongModuleNameOfThirtyTwoLs\n"
                                    "     - modGood\n"
                                    "         Fine\n"
                                    "     - NoName\n"
                                    "         A\n"
                                    " - BudgetTool (Budget 2026.xlsm)\n"));
  EXPECT_THAT(out.str(), HasSubstr(kClsExpense));
  // --verbose gives the error's number.
  EXPECT_EQ(Run({"tree", "--verbose", missing, Example("excel-budget")}), tools::kExitFailed);
  EXPECT_EQ(err.str(), "trevlin tree: " + missing + ": no such file or folder\n");
  EXPECT_EQ(Run({"tree", "-v", broken}), tools::kExitFailed);
  EXPECT_THAT(err.str(), HasSubstr("(not a text file) (error 321)\n"));
}

// The host's folder is named from the active project's host, which --host gives every project;
// --codepage reads every file in that code page.
TEST_F(TreeCommandTest, HostAndCodePageOverrideTheManifests) {
  ASSERT_EQ(Run({"tree", "--host", "word", "--depth", "2", Example("excel-budget")}),
            tools::kExitOk);
  EXPECT_THAT(out.str(), StartsWith(" - BudgetTool (Budget 2026.xlsm)\n"
                                    "   + Microsoft Word Objects\n"));
  // 測試 in Big5, whose second trail byte is a backslash.
  Write("big5/Module1.bas",
        "Attribute VB_Name = \"Module1\"\r\nSub T()\r\n' \xB4\xFA\xB8\xD5\r\n"
        "MsgBox \"\xA5\x5C\"\r\nEnd Sub\r\n");
  ASSERT_EQ(Run({"tree", "--codepage", "950", "-n", (dir() / "big5").string()}), tools::kExitOk);
  EXPECT_THAT(out.str(), HasSubstr("         T  2-5\n"));
}

TEST_F(TreeCommandTest, UsageErrorsSayWhatIsWrongOnOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"tree"}, "name at least one folder"},
      {{"tree", "--json"}, "name at least one folder"},
      {{"tree", Example("excel-budget"), "--host"}, "--host needs a value"},
      {{"tree", "--host", "Powerpoint2", "x"},
       "--host is Excel, Word, Access or PowerPoint, not Powerpoint2"},
      {{"tree", "--host=", "x"}, "--host is Excel, Word, Access or PowerPoint, not an empty one"},
      {{"tree", "--xml", "x"}, "unknown option --xml"},
      {{"tree", "--json", "--list", "x"}, "--json and --list cannot go together"},
      {{"tree", "--json=yes", "x"}, "--json takes no value"},
      {{"tree", "--depth", "0", "x"},
       "--depth takes a number of levels from 1 (projects) to 4 (procedures), not 0"},
      {{"tree", "--order", "name", "x"}, "--order is tree or source, not name"},
      {{"tree", "--filter", "[z-a]", "x"},
       "--filter takes a pattern of *, ?, # and [...], and [z-a] is not one (an unclosed [ or a "
       "range backwards)"},
      {{"tree", "--codepage", "77777", "x"},
       "--codepage takes the number of a code page this system can convert (1252, 932, 950 ...), "
       "not 77777"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), tools::kExitUsage) << c.message;
    EXPECT_EQ(err.str(), "trevlin tree: " + c.message + "\nsee 'trevlin tree --help'\n");
    EXPECT_EQ(out.str(), "") << c.message;
  }
  for (const char* help : {"--help", "-h"}) {
    EXPECT_EQ(Run({"tree", help}), tools::kExitOk);
    EXPECT_THAT(out.str(), StartsWith("Usage: trevlin tree [OPTIONS] PATH...\n"));
    EXPECT_EQ(err.str(), "");
  }
  // A folder named like an option after --.
  EXPECT_EQ(Run({"tree", "--", "--json"}), tools::kExitFailed);
  EXPECT_EQ(err.str(),
            "trevlin tree: --json: no such file or folder\ntrevlin tree: no project to show\n");
  EXPECT_EQ(out.str(), "");
}

// The tree's commands of README.md as a shell would run them from the top of the sources: words
// split at blanks, 'quoted' words whole, a folder's /* expanded, and what follows a | or a # not
// trevlin's.
std::vector<std::vector<std::string>> ReadmeTreeCommands() {
  std::ifstream in(SourceDir() / "README.md");
  std::vector<std::vector<std::string>> commands;
  bool shell = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("```")) shell = line == "```sh";
    if (!shell || !line.starts_with("trevlin tree ")) continue;
    std::vector<std::string> words;
    std::istringstream text(line.substr(std::string("trevlin ").size()));
    for (std::string word; text >> word;) {
      if (word == "|" || word.starts_with('#')) break;
      if (word.size() > 1 && word.front() == '\'' && word.back() == '\'') {
        word = word.substr(1, word.size() - 2);
      }
      if (!word.ends_with("/*")) {
        words.push_back(word);
        continue;
      }
      std::vector<std::string> names;
      for (const auto& entry :
           std::filesystem::directory_iterator(word.substr(0, word.size() - 2))) {
        names.push_back(entry.path().generic_string());
      }
      std::sort(names.begin(), names.end());
      words.insert(words.end(), names.begin(), names.end());
    }
    commands.push_back(words);
  }
  return commands;
}

TEST_F(TreeCommandTest, ReadmesTreeCommandsRunAsWritten) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(SourceDir());
  const std::vector<std::vector<std::string>> commands = ReadmeTreeCommands();
  EXPECT_GE(commands.size(), 8u);
  for (const std::vector<std::string>& command : commands) {
    EXPECT_EQ(Run(command), tools::kExitOk) << ::testing::PrintToString(command) << err.str();
    EXPECT_FALSE(out.str().empty()) << ::testing::PrintToString(command);
  }
  std::filesystem::current_path(before);
}

// A stream that takes nothing, as standard output on a full disk (> /dev/full) does.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(TreeCommandTest, OutputThatCannotBeWrittenFails) {
  FullDisk disk;
  std::ostream full(&disk);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"tree", "--json", Example("word-letters")},
        std::vector<std::string>{"tree", "--help"}}) {
    err.str("");
    EXPECT_EQ(tools::RunCommandLine(args, full, err), tools::kExitFailed);
    EXPECT_EQ(err.str(), "trevlin tree: the output could not be written (is the disk full?)\n");
  }
}

}  // namespace
}  // namespace trevlin::testing
