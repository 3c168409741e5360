// trevlin shell: a session from a pipe (commands and what each changed, numbered trees, short
// references, boxes and dialogs answered from the input, texts over several lines, failures that
// name their line and do not end the session), at a terminal (the banner, prompts and time that
// passes while the user types), help, and what Tab completes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "scenario/scenario_commands.h"
#include "scenario/scenario_parser.h"
#include "scenario/scenario_runner.h"
#include "tests/core/tools_fixture.h"
#include "tools/shell.h"
#include "tools/shell_completion.h"
#include "tools/shell_help.h"

namespace trevlin::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The lines joined, each ended.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The current directory, which is the shell's editor's, for as long as it lives.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(previous_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

const std::string kStartTree =
    "1  - BudgetTool (Budget 2026.xlsm)\n"
    "2    + Microsoft Excel Objects\n"
    "3    + Modules\n"
    "4    + MSForms\n"
    "5    + Class Modules\n";

using ShellTest = ProgramTest;

// From a pipe: no banner, no prompt, no echo; the tree at the start, then the lines that each
// command changed, each node numbered, and the whole tree on print tree.
TEST_F(ShellTest, APipedSessionShowsWhatEachCommandChanged) {
  const int status =
      Run({"shell", Example("excel-budget")},
          Lines({"expand \"Class Modules\"", "# a comment, and a blank line, run nothing", "",
                 "expect active-project BudgetTool", "print tree", "print tree json", "quit",
                 "bogus never runs"}));
  EXPECT_EQ(status, tools::kExitOk) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string changed =
      "5    - Class Modules\n"
      "6      + BudgetSettings\n"
      "7      + clsExpense\n"
      "8      + clsPerson\n";
  const std::string expanded =
      "1  - BudgetTool (Budget 2026.xlsm)\n"
      "2    + Microsoft Excel Objects\n"
      "3    + Modules\n"
      "4    + MSForms\n" +
      changed;
  EXPECT_EQ(out.str(),
            kStartTree + changed + expanded + out.str().substr(out.str().find("[{\"key\":")));
  EXPECT_THAT(out.str(), EndsWith("}]}]\n"));
}

// A node by its text, its number, Module.Procedure (README's example: its component not expanded
// yet, nor its folder); the click gives the tree the focus, so the arrows move from it; a caption
// without its access key, or a word of it; a miss or an ambiguity names the input's line and what
// to type instead, never the add-in's own names.
TEST_F(ShellTest, NodesAreNamedTheShortWay) {
  const int status = Run(
      {"shell", Example("excel-budget")},
      Lines({"expand Modules", "click modReport.AddExpense", "key Down",
             "expect selected PrintSummary", "click ReportTitle", "expand Modul",
             "right-click modReport", "popup \"view object\"", "popup Properties", "right-click 4",
             "popup zz", "popup \"insert\" module", "wait 500", "expect selected Module1",
             "click clsExpense.Amount", "expect selected modBudget"}));
  EXPECT_EQ(status, tools::kExitFailed);
  EXPECT_EQ(err.str(),
            "trevlin shell: line 5: click: ReportTitle names 2 nodes: \"ReportTitle (Property "
            "Get)\" and \"ReportTitle (Property Let)\"\n"
            "trevlin shell: line 6: expand: no node Modul in the tree; did you mean Modules?\n"
            "trevlin shell: line 8: popup: View Object is disabled\n"
            "trevlin shell: line 11: popup: the context menu shows no item \"zz\"\n"
            "trevlin shell: line 15: click: clsExpense.Amount names 2 nodes: \"Amount (Property "
            "Get)\" and "
            "\"Amount (Property Let)\"\n"
            "trevlin shell: line 16: expect selected: the selected node is \"Module1\", not "
            "\"modBudget\"\n");
  // modReport's procedures were listed and AddExpense selected; Down went on from there.
  EXPECT_THAT(out.str(), HasSubstr(" 6      - modReport\n"
                                   " 7          (Declaration)\n"
                                   " 8 >        AddExpense\n"));
  EXPECT_THAT(out.str(), HasSubstr(" 9 >        PrintSummary\n"));
  EXPECT_THAT(out.str(), HasSubstr("the editor ran Properties Window on modReport\n"));
  // clsExpense's folder was expanded on the way, and the component for its procedures.
  EXPECT_THAT(out.str(), HasSubstr("- Class Modules\n"));
  EXPECT_THAT(out.str(), HasSubstr("- clsExpense\n"));
}

// The question comes up with the box; a line that is no button asks again; the answer taken is
// shown, since the input is not.
TEST_F(ShellTest, ABoxIsAnsweredFromTheInput) {
  const int status = Run(
      {"shell", Example("excel-budget")},
      Lines({"expand Modules", "expand modBudget", "right-click Pause", "popup \"Remove Pause\"",
             "maybe", "o", "expect box \"Remove the code of \"\"Pause\"\"?\" style 33",
             "right-click EntriesCounted", "popup \"&Remove EntriesCounted\"", "c", "print tree"}));
  EXPECT_EQ(status, tools::kExitOk) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string session = out.str();
  EXPECT_THAT(session, HasSubstr("context menu (popup CAPTION ... picks an item):\n"
                                 "  \"View O&bject\" (disabled)\n"
                                 "  \"View &Code\"\n"));
  EXPECT_THAT(session, HasSubstr("message box \"Trevlin\":\n"
                                 "  Remove the code of \"Pause\"?\n"
                                 "the box's buttons are OK/Cancel\n"
                                 "answered OK\n"));
  // Pause went; EntriesCounted stayed, since that box was cancelled.
  const std::string last = session.substr(session.rfind(" - BudgetTool"));
  EXPECT_THAT(last, Not(HasSubstr("Pause")));
  EXPECT_THAT(last, HasSubstr("EntriesCounted"));
  EXPECT_THAT(session, HasSubstr("Remove the code of \"EntriesCounted\"?\nanswered Cancel\n"));
}

// An export goes to the current folder, and stays there after the session; a file typed with a
// folder is taken from the current directory, or from $TMP.
TEST_F(ShellTest, ADialogIsAnsweredFromTheInputAndExportsStay) {
  const InFolder here(dir());
  const int status =
      Run({"shell", Example("excel-budget")},
          Lines({"expand Modules", "right-click modReport", "popup \"Export File\"",
                 "no-folder/x.bas", "Report.bas", "right-click modReport", "popup \"Import File\"",
                 "cancel", "import BudgetTool Report.bas", "wait 500"}));
  EXPECT_EQ(status, tools::kExitOk) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string session = out.str();
  EXPECT_THAT(session, HasSubstr("save dialog \"Export File\" in "));
  EXPECT_THAT(session, HasSubstr(", proposing modReport\n"));
  // The dialog's own warning about the folder comes after the command, answered as it must be.
  EXPECT_THAT(session, HasSubstr("Path does not exist.\n"));
  EXPECT_THAT(session, HasSubstr("chose Report.bas\n"));
  EXPECT_THAT(session, HasSubstr("open dialog \"Import File\""));
  EXPECT_THAT(session, HasSubstr("cancelled\n"));
  EXPECT_THAT(session, HasSubstr("\nwrote " + (dir() / "Report.bas").string() + "\n"));
  EXPECT_THAT(session, HasSubstr("+ modReport1\n"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir() / "Report.bas"));
}

TEST_F(ShellTest, ATextFollowsOnTheLinesAfterItsCommand) {
  const int status =
      Run({"shell", Example("excel-budget")},
          Lines({"expand Modules", "expand modReport", "code BudgetTool modReport <<END",
                 "Sub Hello()", "End Sub", "END", "collapse modReport", "expand modReport",
                 "print code modReport", "code BudgetTool modScratch <<END", "Sub Unended()"}));
  EXPECT_EQ(status, tools::kExitFailed);
  // New code collapses the component and its procedures go; expanded, it lists the new one.
  EXPECT_THAT(out.str(), HasSubstr("6      + modReport\n"
                                   "(5 lines gone; print tree shows the whole tree)\n"
                                   " 6      - modReport\n"
                                   " 7          Hello\n"));
  EXPECT_THAT(out.str(), EndsWith("1  Sub Hello()\n2  End Sub\n"));
  EXPECT_EQ(err.str(), "trevlin shell: line 10: <<END has no closing END\n");
}

// Each failure goes to standard error with its line and the session goes on; the status says one
// failed. Plain words, and the error's number with --verbose.
TEST_F(ShellTest, FailuresNameTheirLineAndTheSessionGoesOn) {
  const std::string input =
      Lines({"bogus", "expand Modules", "expec tree", "click \"No such node\"",
             "fail Windows.CreateToolWindow 429 once \"ActiveX component can't create object\"",
             "expect active-project Nothing", "import BudgetTool $TMP/none.bas"});
  EXPECT_EQ(Run({"shell", Example("excel-budget")}, input), tools::kExitFailed);
  EXPECT_EQ(err.str(),
            "trevlin shell: line 1: unknown command \"bogus\"\n"
            "trevlin shell: line 3: unknown command \"expec\"; did you mean expect?\n"
            "trevlin shell: line 4: click: no node \"No such node\" in the tree\n"
            "trevlin shell: line 6: expect active-project: the active project is BudgetTool\n"
            "trevlin shell: line 7: import: " +
                err.str().substr(err.str().find("line 7: import: ") + 16));
  EXPECT_THAT(err.str(), EndsWith("none.bas: file not found\n"));
  EXPECT_EQ(Run({"shell", "--verbose", Example("excel-budget")}, input), tools::kExitFailed);
  EXPECT_THAT(err.str(), EndsWith("line 7: import: error 53 (Trevlin): " +
                                  err.str().substr(err.str().rfind("(Trevlin): ") + 11)));
}

// Commands that change no tree say what they did, a line each: where a double-click took the
// editor, the editor's commands that ran, the window hidden. An error report's box shows its
// sentence, and the trace of where in the add-in it came from only with --verbose.
TEST_F(ShellTest, WhatACommandDidIsSaidInALine) {
  const std::string input =
      Lines({"expand Modules", "dblclick modReport.PrintSummary", "right-click modReport",
             "popup \"View Code\"", "right-click modReport", "popup Print", "right-click modReport",
             "popup Hide", "menu Add-Ins \"Qel Trevlin\"",
             "fail VBComponents.Import 53 once \"File not found\"", "right-click modReport",
             "popup Import", "modNone.bas"});
  Run({"shell", Example("excel-budget")}, input);
  const std::string session = out.str();
  EXPECT_THAT(session, HasSubstr("\nthe editor shows modReport (Code), line 36\n"));
  EXPECT_THAT(session, HasSubstr("&Hide\"\nthe editor shows modReport (Code), line 36\n"));
  EXPECT_THAT(session, HasSubstr("\nthe editor ran Print on BudgetTool.modReport\n"));
  EXPECT_THAT(session, HasSubstr("\nthe tool window is hidden\n"));
  EXPECT_THAT(session, HasSubstr("\nthe tool window shows\n"));
  // The box, and the failure of the input that ended before its answer.
  EXPECT_THAT(session, HasSubstr("message box \"Trevlin\":\n  File not found\n"));
  EXPECT_THAT(session + err.str(), Not(HasSubstr(" -> 53: ")));
  EXPECT_THAT(err.str(), HasSubstr("the message box \"Trevlin\": \"File not found\"\n"));
  Run({"shell", "-v", Example("excel-budget")}, input);
  EXPECT_THAT(out.str(), HasSubstr("mGlobal.ImportFile(70) -> 53: File not found\n"));
}

// At the end of the input a box that waits for an answer stays unanswered, and says so.
TEST_F(ShellTest, TheEndOfTheInputAtABoxLeavesItUnanswered) {
  const int status = Run({"shell", Example("excel-budget")},
                         Lines({"right-click Modules", "popup Insert Module", "wait 500",
                                "right-click Module1", "popup \"Remove Module1...\""}));
  EXPECT_EQ(status, tools::kExitFailed);
  EXPECT_THAT(out.str(), HasSubstr("message box \"Microsoft Visual Basic for Applications\":\n"
                                   "  Do you want to export Module1 before removing it?\n"));
  EXPECT_THAT(err.str(),
              StartsWith("trevlin shell: line 5: no answer was queued for the message box"));
}

// help: the shell's own and the user's commands with what each does; help scripting: the rest by
// group; help COMMAND and the start of names as before.
TEST_F(ShellTest, HelpAndHistory) {
  EXPECT_EQ(Run({"shell"}, Lines({"help", "help scripting", "help caret", "help expect t",
                                  "help zz", "history"})),
            tools::kExitOk);
  const std::string session = out.str();
  const std::string help = session.substr(0, session.find("Projects, components and code\n"));
  EXPECT_THAT(help, StartsWith("Commands\n  help [COMMAND]                lists the commands"));
  EXPECT_THAT(help, HasSubstr("\n  click KEY                     clicks the node"));
  EXPECT_THAT(help, HasSubstr("\n  print code [PROJECT] COMPONENT [FROM [TO]]\n"
                              "                                shows the component's lines"));
  EXPECT_THAT(help, HasSubstr("help scripting lists"));
  for (const char* scripting : {"expect tree", "fail OBJECT", "wait MS", "code PROJECT"}) {
    EXPECT_THAT(help, Not(HasSubstr("  " + std::string(scripting)))) << scripting;
    EXPECT_THAT(session, HasSubstr("\n  " + std::string(scripting))) << scripting;
  }
  EXPECT_THAT(session, HasSubstr("\nProjects, components and code\n"
                                 "  new-project NAME [file PATH] [host HOST] [locked]\n"));
  EXPECT_THAT(session, HasSubstr("caret PROJECT COMPONENT LINE [COLUMN]\n"
                                 "  clicks into the component's code: its code window comes to "
                                 "the front with the\n"
                                 "  caret at LINE (print code shows the numbers), column 1 unless "
                                 "given\n"
                                 "  example: caret BudgetTool modReport 8\n"));
  EXPECT_THAT(session, HasSubstr("Expectations and printing\n"
                                 "  expect tree <<END\n"
                                 "  expect toolbar BUTTONKEY enabled|disabled\n"
                                 "no command starts with zz\n"));
  EXPECT_THAT(session, EndsWith("  1  help\n"
                                "  2  help scripting\n"
                                "  3  help caret\n"
                                "  4  help expect t\n"
                                "  5  help zz\n"
                                "  6  history\n"));
}

// Every command has its help, and its example is a line of that command as the table takes it.
TEST_F(ShellTest, EveryCommandsExampleRunsThatCommand) {
  for (const scenario::CommandEntry& entry : scenario::ScenarioCommands()) {
    const std::string help = tools::ShellHelp(entry.name);
    EXPECT_THAT(help, HasSubstr("\n  example: ")) << entry.name;
  }
  for (const tools::CommandHelp& help : tools::ShellCommandHelp()) {
    std::string example(help.example);
    if (example.ends_with("<<END")) example += "\nEND";
    const scenario::ParsedScenario parsed = scenario::ParseScenario(example);
    ASSERT_TRUE(parsed.errors.empty()) << help.example;
    ASSERT_EQ(parsed.commands.size(), 1u) << help.example;
    const scenario::CommandEntry* entry = scenario::FindCommand(parsed.commands.front());
    if (entry == nullptr) {
      EXPECT_EQ(parsed.commands.front().name, help.name) << "a command of the shell's own";
      continue;
    }
    EXPECT_EQ(entry->name, help.name);
    EXPECT_NO_THROW(scenario::Bind(*entry, parsed.commands.front())) << help.example;
  }
}

// A folder with a broken file opens without it, and the status says so.
TEST_F(ShellTest, AFolderProblemIsReported) {
  Write("broken/project.ini", "name = Scraps\r\n");
  Write("broken/Binary.bas", "Sub A()\r\n\x01\r\nEnd Sub\r\n");
  const std::string broken = (dir() / "broken").string();
  EXPECT_EQ(Run({"shell", broken}, Lines({"expect active-project Scraps"})), tools::kExitFailed);
  EXPECT_EQ(err.str(), "trevlin shell: " + (dir() / "broken" / "Binary.bas").string() +
                           " line 2: control character 0x01 (not a text file)\n");
  // No component: no expand mark. The file is the folder (its name only on Windows).
  const std::size_t node = out.str().find("1    Scraps (");
  ASSERT_NE(node, std::string::npos) << out.str();
  const std::size_t end = out.str().find('\n', node + 1);
  EXPECT_THAT(out.str().substr(node, end - node), EndsWith("broken)"));
}

// Lines typed at a terminal, a third of a second apart on the clock the shell follows.
class TypedLines : public tools::LineReader {
 public:
  TypedLines(std::istream& in, std::ostream& out, std::chrono::steady_clock::time_point& now)
      : lines_(tools::MakeStreamLineReader(in, out, true)), now_(now) {}
  std::optional<std::string> ReadLine(std::string_view prompt) override {
    now_ += std::chrono::milliseconds(333);
    return lines_->ReadLine(prompt);
  }
  void AddHistory(const std::string&) override {}
  bool interactive() const override { return true; }

 private:
  std::unique_ptr<tools::LineReader> lines_;
  std::chrono::steady_clock::time_point& now_;
};

// At a terminal the add-in follows the editor while the user types: the caret's procedure is
// selected by the time the next line comes, without a wait.
TEST_F(ShellTest, AtATerminalTimePassesWhileTheUserTypes) {
  std::istringstream in(Lines({"expand Modules", "expand modReport", "caret BudgetTool modReport 8",
                               "", "expect selected \"ReportTitle (Property Get)\"", "click 8", "",
                               "key Down", "expect selected PrintSummary"}));
  auto now = std::chrono::steady_clock::time_point();
  TypedLines reader(in, out, now);
  tools::ShellOptions options;
  options.wallClock = [&now] { return now; };
  tools::Shell shell(reader, out, err, options);
  const std::vector<std::string> dirs{Example("excel-budget")};
  EXPECT_EQ(shell.Run(dirs), tools::kExitOk) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_THAT(out.str(), StartsWith("Trevlin shell: the simulated VBA editor"));
  // The empty line, typed a third of a second after the caret moved, shows the tree's change.
  EXPECT_THAT(out.str(), HasSubstr("trevlin> the editor shows modReport (Code), line 8\n"
                                   "trevlin> 10 >        ReportTitle (Property Get)\n"));
  // After the click, time passed and the selection stayed; Down went on from the node clicked.
  EXPECT_THAT(out.str(), HasSubstr(" 9 >        PrintSummary\n"));
}

// What Tab offers for the word before the cursor.
TEST_F(ShellTest, TabCompletesByThePlaceOfTheWord) {
  const InFolder here(dir());
  Write("exports/Report.bas", "x");
  Write("my folder/a.bas", "x");
  std::istringstream in(Lines({"expand Modules", "expand modReport", "right-click modReport"}));
  const std::unique_ptr<tools::LineReader> reader = tools::MakeStreamLineReader(in, out, false);
  tools::Shell shell(*reader, out, err);
  const std::vector<std::string> dirs{Example("excel-budget")};
  ASSERT_EQ(shell.Run(dirs), tools::kExitOk) << err.str();
  struct Case {
    std::string line;
    std::vector<std::string> candidates;
  };
  const Case cases[] = {
      {"exp", {"expand", "expect"}},
      {"print ", {"tree", "code", "state"}},
      {"help expect t", {"tree", "toolbar"}},
      {"expand modB", {"modBudget"}},
      {"click Rep", {"\"ReportTitle (Property Get)\"", "\"ReportTitle (Property Let)\""}},
      {"click \"Micro", {"\"Microsoft Excel Objects\""}},
      {"click modReport.(", {"modReport.(Declaration)"}},
      {"key Pa", {"PageUp", "PageDown"}},
      {"key modScratch E", {"Enter", "Escape", "End"}},
      {"popup Ex", {"\"Export File\""}},
      {"popup Insert M", {"Module"}},
      {"menu Add", {"Add-Ins"}},
      {"caret Bud", {"BudgetTool"}},
      {"caret BudgetTool modR", {"modReport"}},
      {"print code modC", {"modConstants"}},
      {"focus ", {"code", "tool", "other"}},
      {"import BudgetTool exp", {"exports/"}},
      {"import BudgetTool exports/", {"exports/Report.bas"}},
      {"open my", {"\"my folder/"}},
      {"wait ", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell.Complete(c.line).candidates, c.candidates) << c.line;
  }
  EXPECT_EQ(shell.Complete("click \"Micro").wordStart, 6u);
  // What Tab then does: the common start, or the list when it adds nothing.
  EXPECT_EQ(tools::EditForCompletion("modB", {"modBudget"}).replacement, "modBudget ");
  EXPECT_EQ(tools::EditForCompletion("ex", {"expand", "expect"}).replacement, "exp");
  EXPECT_EQ(tools::EditForCompletion("exp", {"expand", "expect"}).listing,
            (std::vector<std::string>{"expand", "expect"}));
  EXPECT_EQ(tools::EditForCompletion("exp", {"exports/"}).replacement, "exports/");
  EXPECT_EQ(tools::EditForCompletion("\"my", {"\"my folder/"}).replacement, "\"my folder/");
}

}  // namespace
}  // namespace trevlin::testing
