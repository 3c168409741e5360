// trevlin shell driven through a pipe: commands and what each changed, boxes and dialogs
// answered at the prompt, texts over several lines, failures that do not end the session, help,
// history and quit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/core/tools_fixture.h"

namespace trevlin::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kKey = "\"BudgetTool(C:\\Users\\Ann\\Documents\\Budget 2026.xlsm)";

// The lines joined, each ended.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

using ShellTest = ProgramTest;

TEST_F(ShellTest, ShowsTheTreeAtStartAndAfterEachCommandThatChangesIt) {
  const int status = Run(
      {"shell", Example("excel-budget")},
      Lines({"expand " + kKey + "..Class Modules\"", "# a comment, and a blank line, run nothing",
             "", "expect active-project BudgetTool", "print tree json", "quit",
             "bogus never runs"}));
  EXPECT_EQ(status, tools::kExitOk) << err.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(),
            "Trevlin shell: the simulated VBA editor with the Trevlin add-in. Type help for the\n"
            "commands, quit to leave.\n"
            " - BudgetTool (Budget 2026.xlsm)\n"
            "   + Microsoft Excel Objects\n"
            "   + Modules\n"
            "   + MSForms\n"
            "   + Class Modules\n"
            "trevlin> expand " +
                kKey +
                "..Class Modules\"\n"
                " - BudgetTool (Budget 2026.xlsm)\n"
                "   + Microsoft Excel Objects\n"
                "   + Modules\n"
                "   + MSForms\n"
                "   - Class Modules\n"
                "     + BudgetSettings\n"
                "     + clsExpense\n"
                "     + clsPerson\n"
                "trevlin> # a comment, and a blank line, run nothing\n"
                "trevlin> \n"
                "trevlin> expect active-project BudgetTool\n"
                "trevlin> print tree json\n" +
                out.str().substr(out.str().find("[{\"key\":")));
  EXPECT_THAT(out.str(), EndsWith("}]}]\ntrevlin> quit\n"));
}

// The question comes up at the prompt; a line that is no button asks again; OK removes the code.
TEST_F(ShellTest, ABoxIsAnsweredAtThePrompt) {
  const int status =
      Run({"shell", Example("excel-budget")},
          Lines({"caret BudgetTool modBudget 131", "wait 200",
                 "right-click " + kKey + "..modBudget..Pause\"", "popup \"&Remove Pause\"", "maybe",
                 "o", "expect box \"Remove the code of \"\"Pause\"\"?\" style 33",
                 "click " + kKey + "..modBudget..EntriesCounted\"",
                 "right-click " + kKey + "..modBudget..EntriesCounted\"",
                 "popup \"&Remove EntriesCounted\"", "c"}));
  EXPECT_EQ(status, tools::kExitOk) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string session = out.str();
  EXPECT_THAT(session, HasSubstr("trevlin> right-click " + kKey +
                                 "..modBudget..Pause\"\n"
                                 "context menu (popup CAPTION ... picks an item):\n"
                                 "  \"View O&bject\" (disabled)\n"
                                 "  \"View &Code\"\n"));
  EXPECT_THAT(session, HasSubstr("trevlin> popup \"&Remove Pause\"\n"
                                 "message box \"Trevlin\":\n"
                                 "  Remove the code of \"Pause\"?\n"
                                 "answer OK/Cancel? maybe\n"
                                 "the box's buttons are OK/Cancel\n"
                                 "answer OK/Cancel? o\n"
                                 " - BudgetTool (Budget 2026.xlsm)\n"));
  // Pause went; EntriesCounted stayed, since that box was cancelled.
  const std::string last = session.substr(session.rfind(" - BudgetTool"));
  EXPECT_THAT(last, Not(HasSubstr("Pause")));
  EXPECT_THAT(last, HasSubstr("EntriesCounted"));
  EXPECT_THAT(session, EndsWith("answer OK/Cancel? c\ntrevlin> \n"));
}

// A file typed with a folder is taken from the current directory, or from $TMP; a bare name in
// the dialog's own folder. The exported file reads back as a component.
TEST_F(ShellTest, ADialogIsAnsweredAtThePrompt) {
  const int status =
      Run({"shell", Example("excel-budget")},
          Lines({"click " + kKey + "..Modules\"", "expand " + kKey + "..Modules\"",
                 "click " + kKey + "..modReport\"", "right-click " + kKey + "..modReport\"",
                 "popup \"E&xport File\"", "$TMP/no-folder/x.bas", "Report.bas",
                 "right-click " + kKey + "..modReport\"", "popup \"&Import File\"", "cancel",
                 "import BudgetTool $TMP/Report.bas", "wait 500"}));
  EXPECT_EQ(status, tools::kExitOk) << err.str();
  EXPECT_EQ(err.str(), "");
  const std::string session = out.str();
  EXPECT_THAT(session, HasSubstr("trevlin> popup \"E&xport File\"\n"
                                 "save dialog \"Export File\" in "));
  EXPECT_THAT(session, HasSubstr(", proposing modReport\n"
                                 "choose FILE... or cancel? $TMP/no-folder/x.bas\n"));
  // The dialog's own warning about the folder comes after the command, answered as it must be.
  EXPECT_THAT(session, HasSubstr("choose FILE... or cancel? Report.bas\n"
                                 "message box \"Export File\":\n"));
  EXPECT_THAT(session, HasSubstr("Path does not exist.\n"));
  EXPECT_THAT(session, HasSubstr("trevlin> popup \"&Import File\"\n"
                                 "open dialog \"Import File\""));
  EXPECT_THAT(session, HasSubstr("choose FILE... or cancel? cancel\n"));
  EXPECT_THAT(session.substr(session.rfind(" - BudgetTool")), HasSubstr("     + modReport1\n"));
}

TEST_F(ShellTest, ATextFollowsOnTheLinesAfterItsCommand) {
  const int status =
      Run({"shell", Example("excel-budget")},
          Lines({"expand " + kKey + "..Modules\"", "expand " + kKey + "..modReport\"",
                 "code BudgetTool modReport <<END", "Sub Hello()", "End Sub", "END",
                 "collapse " + kKey + "..modReport\"", "expand " + kKey + "..modReport\""}));
  EXPECT_EQ(status, tools::kExitOk) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("trevlin> code BudgetTool modReport <<END\n"
                                   "... Sub Hello()\n"
                                   "... End Sub\n"
                                   "... END\n"
                                   "trevlin> collapse "));
  EXPECT_THAT(out.str(), EndsWith("     - modReport\n"
                                  "         Hello\n"
                                  "       modScratch\n"
                                  "   + MSForms\n"
                                  "   + Class Modules\n"
                                  "trevlin> \n"));
}

// Each failure goes to standard error and the session goes on; the status says one failed. The
// menu command makes the tool window that failed at connection, so nothing fails in the add-in.
TEST_F(ShellTest, FailuresAreReportedAndTheSessionGoesOn) {
  const int status = Run(
      {"shell"}, Lines({"bogus", "open \"" + Example("excel-budget") + "\"",
                        "fail Windows.CreateToolWindow 429 once \"ActiveX component can't create "
                        "object\" source VBE",
                        "start", "ok", "menu \"Add-Ins\" \"Qel Trevlin\"", "wait 100",
                        "expect active-project Nothing", "expect active-project BudgetTool",
                        "code BudgetTool modScratch <<END", "Sub Unended()"}));
  EXPECT_EQ(status, tools::kExitFailed);
  EXPECT_THAT(out.str(), HasSubstr("The editor has not started: open projects, arm faults, then "
                                   "start.\n"));
  EXPECT_THAT(out.str(), HasSubstr("  VBE.Connect.TrevlinToolWindowCreate(30) -> 429: ActiveX "
                                   "component can't create object\n"
                                   "answer OK? ok\n"));
  EXPECT_EQ(err.str(),
            "trevlin shell: unknown command \"bogus\"\n"
            "trevlin shell: expect active-project: the active project is BudgetTool\n"
            "trevlin shell: <<END has no closing END\n");
}

// At the end of the input a box that waits for an answer stays unanswered, and says so.
TEST_F(ShellTest, TheEndOfTheInputAtABoxLeavesItUnanswered) {
  const int status =
      Run({"shell", Example("excel-budget")},
          Lines({"click " + kKey + "..Modules\"", "right-click " + kKey + "..Modules\"",
                 "popup \"I&nsert\" \"&Module\"", "wait 500", "click " + kKey + "..Module1\"",
                 "right-click " + kKey + "..Module1\"", "popup \"&Remove Module1...\""}));
  EXPECT_EQ(status, tools::kExitFailed);
  EXPECT_THAT(out.str(), HasSubstr("answer Yes/No/Cancel? \n"));
  EXPECT_THAT(err.str(), StartsWith("trevlin shell: no answer was queued for the message box"));
}

TEST_F(ShellTest, HelpHistoryAndUsage) {
  EXPECT_EQ(Run({"shell"}, Lines({"help", "help expect t", "help zz", "history"})), tools::kExitOk);
  const std::string session = out.str();
  EXPECT_THAT(session, HasSubstr("trevlin> help\nThe shell\n  help [COMMAND]    these lines"));
  EXPECT_THAT(session,
              HasSubstr("\nProjects, components and code\n"
                        "  open DIR [name NAME] [file PATH] [host HOST] [codepage N] [locked] "
                        "[lenient]\n"));
  EXPECT_THAT(session, HasSubstr("\nExpectations and printing\n  expect tree <<END\n"));
  EXPECT_THAT(session, HasSubstr("  print state\n"));
  EXPECT_THAT(session, HasSubstr("trevlin> help expect t\n"
                                 "Expectations and printing\n"
                                 "  expect tree <<END\n"
                                 "  expect toolbar BUTTONKEY enabled|disabled\n"
                                 "trevlin> help zz\n"
                                 "no command starts with zz\n"));
  EXPECT_THAT(session, HasSubstr("trevlin> history\n"
                                 "  1  help\n"
                                 "  2  help expect t\n"
                                 "  3  help zz\n"
                                 "  4  history\n"));

  EXPECT_EQ(Run({"shell", "--help"}), tools::kExitOk);
  EXPECT_THAT(out.str(), StartsWith("Usage: trevlin shell [DIR...]\n"));
  EXPECT_EQ(Run({"shell", "--verbose"}), tools::kExitUsage);
  EXPECT_THAT(err.str(), StartsWith("trevlin shell: unknown option --verbose\nUsage:"));
  EXPECT_EQ(out.str(), "");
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
  const std::size_t node = out.str().find("\n   Scraps (");
  ASSERT_NE(node, std::string::npos) << out.str();
  const std::size_t end = out.str().find('\n', node + 1);
  EXPECT_THAT(out.str().substr(node + 1, end - node - 1), EndsWith("broken)"));
}

}  // namespace
}  // namespace trevlin::testing
