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

#include "runtime/text.h"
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
  EXPECT_EQ(err.str(), LockedNote() + TreeSummary("2 projects", "13 components", "0 files"));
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
    EXPECT_EQ(err.str(), TreeSummary("1 project", "3 components", "0 files"))
        << ::testing::PrintToString(c.options);
  }
  // As grep, a filter that matches nothing fails; -q leaves only the status to say so.
  EXPECT_EQ(Run({"tree", "--filter", "nothing*", Shapes()}), tools::kExitFailed);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), TreeSummary("1 project", "3 components", "0 files") +
                           "trevlin tree: nothing matches nothing*\n");
  EXPECT_EQ(Run({"tree", "-q", "--json", "--filter", "nothing*", Shapes()}), tools::kExitFailed);
  EXPECT_EQ(err.str(), "");
}

// The JSON's depth 2 shows the folders, in the project's field for them.
TEST_F(TreeShapeTest, JsonAtDepthTwoListsTheFolders) {
  ASSERT_EQ(Run({"tree", "--json", "--depth", "1", Shapes()}), tools::kExitOk);
  EXPECT_THAT(out.str(), HasSubstr("\"components\":[],\"folders\":[]}"));
  ASSERT_EQ(Run({"tree", "--json", "--depth", "2", Shapes()}), tools::kExitOk);
  EXPECT_THAT(out.str(),
              HasSubstr("\"components\":[],\"folders\":[\"Modules\",\"Class Modules\"]}"));
}

// The component files given themselves are one project, named by the project.ini beside them;
// files of several folders, or of none with a project.ini, are a VBAProject.
TEST_F(TreeShapeTest, ComponentFilesGivenAloneAreOneProject) {
  const std::string zeta = (dir() / "shapes" / "First.bas").string();
  const std::string shape = (dir() / "shapes" / "Shape.cls").string();
  ASSERT_EQ(Run({"tree", "--depth", "3", zeta, shape, zeta}), tools::kExitOk) << err.str();
  EXPECT_EQ(out.str(),
            " - Shapes (Shapes.xlsm)\n"
            "   - Modules\n"
            "     + Zeta\n"
            "   - Class Modules\n"
            "     + Shape\n");
  EXPECT_EQ(err.str(), TreeSummary("1 project", "2 components", "0 files"));

  Write("loose/Draw.bas", "Sub Draw()\r\nEnd Sub\r\n");
  const std::string loose = (dir() / "loose" / "Draw.bas").string();
  ASSERT_EQ(Run({"tree", "--json", loose, zeta}), tools::kExitOk);
  EXPECT_THAT(out.str(), HasSubstr("{\"name\":\"VBAProject\","));
  EXPECT_THAT(out.str(), HasSubstr("{\"name\":\"Draw\",\"type\":\"Module\""));
  std::string path;  // as JSON writes it
  for (const char c : zeta) path += c == '\\' ? std::string("\\\\") : std::string(1, c);
  EXPECT_THAT(out.str(), HasSubstr("\"path\":\"" + path + "\""));
  EXPECT_EQ(err.str(), "trevlin tree: note: " + loose +
                           ": no Attribute VB_Name: named Draw after the file\n" +
                           TreeSummary("1 project", "2 components", "0 files"));
}

// Notes come one line a kind, with their count, unless -v asks for each; -q leaves them out,
// and the closing line with them. Problems show whatever is asked.
TEST_F(TreeCommandTest, NotesAreSummedUpByKind) {
  const std::string many = (dir() / "many").string();
  for (const char* name : {"One", "Two", "Three"}) {
    Write("many/" + std::string(name) + ".bas", "Sub " + std::string(name) + "()\r\nEnd Sub\r\n");
  }
  Write("many/Twice.bas", "Attribute VB_Name = \"One\"\r\n");
  Write("many/Bad.bas", "Attribute VB_Name = \"Bad\"\r\n\x01\r\n");
  const std::string bad = "trevlin tree: " + (dir() / "many" / "Bad.bas").string() +
                          " line 2: control character 0x01 (not a text file)\n";

  EXPECT_EQ(Run({"tree", many}), tools::kExitFailed);
  EXPECT_EQ(err.str(), bad +
                           "trevlin tree: note: 3 components named after their file (-v shows "
                           "each)\n"
                           "trevlin tree: note: " +
                           (dir() / "many" / "Twice.bas").string() +
                           " line 1: a component named One is in the project already: named One1, "
                           "as Import does\n" +
                           TreeSummary("1 project", "4 components", "1 file"));
  EXPECT_EQ(Run({"tree", "-v", many}), tools::kExitFailed);
  const std::string each = err.str();
  EXPECT_EQ(std::count(each.begin(), each.end(), '\n'), 6) << each;
  EXPECT_EQ(Run({"tree", "-q", many}), tools::kExitFailed);
  EXPECT_EQ(err.str(), bad);
  EXPECT_FALSE(out.str().empty());
}

// A folder below the one given that is a repository of its own (.git, or a worktree's .git file)
// is a project of its own, as one with a project.ini is; a folder of checkouts outlines each.
TEST_F(TreeCommandTest, ARepositoryBelowAFolderIsAProjectOfItsOwn) {
  Write("checkouts/stdlib/.git/HEAD", "ref: refs/heads/main\n");
  Write("checkouts/stdlib/src/stdError.cls",
        "VERSION 1.0 CLASS\r\nBEGIN\r\nEND\r\nAttribute VB_Name = \"stdError\"\r\n");
  Write("checkouts/fork/.git", "gitdir: /elsewhere\n");
  Write("checkouts/fork/stdError.cls",
        "VERSION 1.0 CLASS\r\nBEGIN\r\nEND\r\nAttribute VB_Name = \"stdError\"\r\n");
  ASSERT_EQ(Run({"tree", "--list", "--depth", "3", (dir() / "checkouts").string()}), tools::kExitOk)
      << err.str();
  EXPECT_EQ(out.str(),
            "project\tExcel\tVBAProject\t\t\t\t" + (dir() / "checkouts" / "fork").string() +
                "\t\t\n"
                "component\tClass\tVBAProject\tstdError\t\t\t" +
                (dir() / "checkouts" / "fork" / "stdError.cls").string() +
                "\t\t\n"
                "project\tExcel\tVBAProject\t\t\t\t" +
                (dir() / "checkouts" / "stdlib").string() +
                "\t\t\n"
                "component\tClass\tVBAProject\tstdError\t\t\t" +
                (dir() / "checkouts" / "stdlib" / "src" / "stdError.cls").string() + "\t\t\n");
  EXPECT_EQ(err.str(), TreeSummary("2 projects", "2 components", "0 files"));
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
      {{module}, tools::kExitOk, TreeSummary("1 project", "1 component", "0 files")},
      {{missing, Example("word-letters")},
       tools::kExitFailed,
       "trevlin tree: " + missing + ": no such file or folder\n" +
           TreeSummary("1 project", "4 components", "1 file")},
      {{notes, Example("word-letters")},
       tools::kExitOk,
       "trevlin tree: note: " + notes +
           " is neither a folder, a component file nor an Office document: left out\n" +
           TreeSummary("1 project", "4 components", "0 files")},
      {{empty},
       tools::kExitOk,
       "trevlin tree: note: " + empty + ": no component files; the project VBAProject is empty\n" +
           TreeSummary("1 project", "0 components", "0 files")},
      {{Example("word-letters"), Example("word-letters")},
       tools::kExitOk,
       "trevlin tree: note: " + Example("word-letters") +
           ": the project LetterMacros (C:\\Users\\Ann\\Documents\\Letters.docm) is open already, "
           "from " +
           Example("word-letters") + ": not opened again\n" +
           TreeSummary("1 project", "4 components", "0 files")},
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
  EXPECT_EQ(err.str(), LockedNote() + TreeSummary("5 projects", "25 components", "0 files"));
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
  EXPECT_EQ(err.str(),
            "trevlin tree: " + file("Binary.bas") +
                " line 2: control character 0x01 (not a text file)\n"
                "trevlin tree: " +
                missing +
                ": no such file or folder\n"
                // Notes come after the problems, a kind at a time; a name that only the
                // project's host refuses says what would read it as Access does.
                "trevlin tree: note: " +
                broken + ": the project Scraps is read as Excel's, but " + file("Long.bas") +
                ": the name AVeryLongModuleNameOfThirtyTwoLs, which Access allows: "
                "--host Access reads it as Access does\n"
                "trevlin tree: note: " +
                file("Long.bas") +
                " line 1: Excel refuses the name: AVeryLongModuleNameOfThirtyTwoLs has "
                "32 letters; a module name has at most 31; shown all the same, as "
                "Access allows it\n"
                "trevlin tree: note: " +
                file("NoName.bas") + ": no Attribute VB_Name: named NoName after the file\n" +
                TreeSummary("2 projects", "14 components", "2 files"));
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
  EXPECT_EQ(err.str(), "trevlin tree: " + missing + ": no such file or folder\n" +
                           TreeSummary("1 project", "11 components", "1 file"));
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
      {{"tree"}, "name at least one folder, component file or Office document"},
      {{"tree", "--json"}, "name at least one folder, component file or Office document"},
      {{"tree", Example("excel-budget"), "--host"}, "--host needs a value"},
      {{"tree", "--host", "Powerpoint2", "x"},
       "--host is Excel, Word, Access or PowerPoint, not Powerpoint2"},
      {{"tree", "--host=", "x"}, "--host is Excel, Word, Access or PowerPoint, not an empty one"},
      {{"tree", "--xml", "x"}, "unknown option --xml"},
      {{"tree", "--dept", "3", "x"}, "unknown option --dept; did you mean --depth?"},
      {{"tree", "--jsno=1", "x"}, "unknown option --jsno; did you mean --json?"},
      {{"tree", "--json", "--list", "x"}, "--json and --list cannot go together"},
      {{"tree", "--json=yes", "x"}, "--json takes no value"},
      {{"tree", "--depth", "0", "x"},
       "--depth takes a number of levels from 1 (projects) to 4 (procedures), not 0"},
      {{"tree", "--depth=9", "x"},
       "--depth takes a number of levels from 1 (projects) to 4 (procedures), not 9"},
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
// split at blanks, 'quoted' words whole, a * in a word's last part expanded, and what follows a |
// or a # not trevlin's.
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
      const size_t slash = word.rfind('/');
      if (slash == std::string::npos || word.find('*', slash) == std::string::npos) {
        words.push_back(word);
        continue;
      }
      std::vector<std::string> names;
      const std::string pattern = word.substr(slash + 1);
      for (const auto& entry : std::filesystem::directory_iterator(word.substr(0, slash))) {
        if (Like(entry.path().filename().string(), pattern)) {
          names.push_back(entry.path().generic_string());
        }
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
    EXPECT_THAT(err.str(),
                ::testing::EndsWith("trevlin tree: the output could not be written (is the disk "
                                    "full?)\n"));
  }
}

}  // namespace
}  // namespace trevlin::testing
