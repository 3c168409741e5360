// The scenario runner on small scripts against the bare simulated editor: passing runs, failures
// with their line, message and diff, unanswered boxes, caught failures, and paths.
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "scenario/scenario_paths.h"
#include "sim/backend/sim_backend.h"
#include "sim/editor/editor.h"
#include "vba/files/utf8_path.h"

namespace trevlin::sim {
namespace {

namespace fs = std::filesystem;

using scenario::FormatFailure;
using scenario::RunScenario;
using scenario::RunScenarioFile;
using scenario::ScenarioOutcome;
using scenario::ScenarioResult;
using scenario::ScenarioSession;

ScenarioResult RunInline(std::string_view text, const SimSetup& setup = {}) {
  return RunScenario("inline.scn", text, fs::current_path(), SimBackendFactory(setup));
}

// What a failed run says, for the messages of failing checks.
std::string Report(const ScenarioResult& result) {
  return result.failure ? FormatFailure(result.name, *result.failure) : "passed";
}

// A module with code, its caret in the code, and the editor's own Remove command, which asks
// whether to export first: a box and a save dialog without any add-in.
constexpr std::string_view kBook = R"(new-project Book file C:\Work\Book.xlsm
add Book module Module1
code Book Module1 <<END
' Grüße aus München
Sub Greet()
End Sub
END
caret Book Module1 2
)";

TEST(ScenarioRunner, RunsAPassingScriptToTheEnd) {
  const ScenarioResult result = RunInline(std::string(kBook) + R"(
expect caret Book Module1 2 1
expect active-project Book
expect code Book Module1 <<END
' Grüße aus München
Sub Greet()
End Sub
END
insert Book Module1 4 <<END

Function Twice(x)
  Twice = 2 * x
End Function
END
delete Book Module1 1 1
expect code Book Module1 <<END
Sub Greet()
End Sub

Function Twice(x)
  Twice = 2 * x
End Function
END
wait 250
expect no-box
)");
  EXPECT_TRUE(result.passed()) << Report(result);
  EXPECT_EQ(result.outcome, ScenarioOutcome::kPassed);
  EXPECT_FALSE(result.failure.has_value());
  EXPECT_EQ(result.output, "");
}

TEST(ScenarioRunner, AFailedExpectationGivesItsLineAndADiffAndStopsTheRun) {
  const ScenarioResult result = RunInline(std::string(kBook) + R"(expect code Book Module1 <<END
' Grüße aus München
Sub Hello()
End Sub
END
no-such-command
)");
  ASSERT_EQ(result.outcome, ScenarioOutcome::kFailed);
  ASSERT_TRUE(result.failure.has_value());
  EXPECT_EQ(result.failure->line, 9);
  EXPECT_EQ(result.failure->message,
            "expect code: the code of Book.Module1 differs (- expected, + actual)");
  EXPECT_EQ(result.failure->diff,
            "  ' Grüße aus München\n"
            "- Sub Hello()\n"
            "+ Sub Greet()\n"
            "  End Sub\n");
  EXPECT_EQ(FormatFailure(result.name, *result.failure),
            "inline.scn:9: expect code: the code of Book.Module1 differs (- expected, + actual)\n"
            "    ' Grüße aus München\n"
            "  - Sub Hello()\n"
            "  + Sub Greet()\n"
            "    End Sub\n");
}

TEST(ScenarioRunner, UnknownCommandsBadArgumentsAndEditorErrorsFailWithTheirLine) {
  struct Case {
    std::string_view script;
    int32_t line;
    std::string_view message;
  };
  const Case cases[] = {
      {"wait 10\nfrobnicate now\n", 2, "unknown command \"frobnicate\""},
      {"expect sunshine\n", 1,
       "unknown expect \"sunshine\" (one of: tree selected image box no-box command no-command "
       "code "
       "file no-file window caret active-project toolbar popup menu failure)"},
      {"wait soon\n", 1, "wait: MS must be a whole number, not \"soon\""},
      {"wait\n", 1, "wait: wrong arguments; usage: wait MS"},
      {"new-project Book\nadd Book widget W\n", 2,
       "add: unknown component type \"widget\" (types: module class msform form mdiform "
       "mdichild proppage usercontrol docobject designer document resfile related)"},
      {"new-project Book\nactivate Other\n", 2, "activate: no open project is named Other"},
      {"new-project Book lockd\n", 1,
       "new-project: unknown option \"lockd\" (options: file, host, locked)"},
      {"code Book Module1\n", 1, "code: needs a <<END text; usage: code PROJECT COMPONENT <<END"},
      {"focus elsewhere\n", 1, "focus: expected one of code, tool, other, not \"elsewhere\""},
      {"fail CodeModule 5\n", 1,
       "fail: the fault's target must read OBJECT.MEMBER, not \"CodeModule\""},
      {"expect window visible\n", 1, "expect window: the editor has no tool window"},
      {"click \"x\" <<END\nEND\n", 1, "click: takes no <<END text; usage: click KEY"},
      {"wait 1\nclick \"open\n", 2, "syntax: unterminated quoted argument"},
      // A RuntimeError from the editor fails the command with its number, source and text.
      {"new-project Book\nadd Book module M\ninsert Book M 7 <<END\nx\nEND\n", 3,
       "insert: error 9 (VBE): The lines are outside the module"},
      {"new-project Book\nadd Book resfile R\nexpect code Book R <<END\nEND\n", 3,
       "expect code: Book.R has no code"},
  };
  for (const Case& c : cases) {
    const ScenarioResult result = RunInline(c.script);
    ASSERT_TRUE(result.failure.has_value()) << c.script;
    EXPECT_EQ(result.failure->line, c.line) << c.script;
    EXPECT_EQ(result.failure->message, c.message) << c.script;
    EXPECT_EQ(result.failure->diff, "") << c.script;
  }
}

TEST(ScenarioRunner, ABoxWithoutAnAnswerFailsTheCommandThatShowedIt) {
  const ScenarioResult result =
      RunInline(std::string(kBook) + "menu \"File\" \"&Remove Module1...\"\nexpect no-box\n");
  ASSERT_TRUE(result.failure.has_value());
  EXPECT_EQ(result.failure->line, 9);
  EXPECT_EQ(result.failure->message,
            "no answer was queued for the message box \"Microsoft Visual Basic for "
            "Applications\": \"Do you want to export Module1 before removing it?\"");
}

TEST(ScenarioRunner, BoxesAreExpectedInOrderWithTitleAndStyle) {
  const std::string script = std::string(kBook) +
                             "answer No\n"
                             "menu \"File\" \"&Remove Module1...\"\n";
  EXPECT_TRUE(RunInline(script +
                        "expect box \"Do you want to export Module1 before removing it?\" title "
                        "\"Microsoft Visual Basic for Applications\" style 51\n"
                        "expect no-box\n")
                  .passed());
  const ScenarioResult wrongStyle = RunInline(
      script + "expect box \"Do you want to export Module1 before removing it?\" style 48\n");
  ASSERT_TRUE(wrongStyle.failure.has_value());
  EXPECT_EQ(wrongStyle.failure->line, 11);
  EXPECT_EQ(wrongStyle.failure->message,
            "expect box: the box \"Do you want to export Module1 before removing it?\" has the "
            "style 51, not 48");
  const ScenarioResult unexpected = RunInline(script + "expect no-box\n");
  ASSERT_TRUE(unexpected.failure.has_value());
  EXPECT_EQ(unexpected.failure->message,
            "expect no-box: 1 box(es) shown, the first \"Do you want to export Module1 before "
            "removing it?\" titled \"Microsoft Visual Basic for Applications\"");
  const ScenarioResult twice =
      RunInline(script +
                "expect box \"Do you want to export Module1 before removing "
                "it?\"\nexpect box \"Again?\"\n");
  ASSERT_TRUE(twice.failure.has_value());
  EXPECT_EQ(twice.failure->line, 12);
  EXPECT_EQ(twice.failure->message, "expect box: no box was shown; expected \"Again?\"");
}

TEST(ScenarioRunner, MenusAndTheEditorsCommandsAreExpectedByCaption) {
  const ScenarioResult result =
      RunInline(std::string(kBook) + R"(expect menu "Insert" "&Module" enabled
expect menu "Add-Ins" "Qel Trevlin" absent
expect menu "View" "Object" disabled
expect no-command
menu "Insert" "&Module"
expect command "Insert Module: Module2"
expect no-command
expect caret Book Module2 1 1
)");
  EXPECT_TRUE(result.passed()) << Report(result);
  const ScenarioResult wrong =
      RunInline(std::string(kBook) +
                "menu Insert \"&Class Module\"\nexpect command \"Insert Module: Module2\"\n");
  ASSERT_TRUE(wrong.failure.has_value());
  EXPECT_EQ(wrong.failure->line, 10);
  EXPECT_EQ(wrong.failure->message,
            "expect command: the editor ran \"Insert Class Module: Class1\"");
  // Captions without their access keys and in any case name the same items, and so do words of
  // them; a caption that names none gets the nearest, and a disabled item says so.
  const ScenarioResult loose = RunInline(std::string(kBook) +
                                         "menu insert module\n"
                                         "expect command \"Insert Module: Module2\"\n"
                                         "expect menu \"&Insert\" \"Module\" enabled\n");
  EXPECT_TRUE(loose.passed()) << Report(loose);
  const ScenarioResult missing = RunInline("menu Insert Procedur\n");
  ASSERT_TRUE(missing.failure.has_value());
  EXPECT_EQ(missing.failure->message,
            "menu: Insert has no item \"Procedur\"; did you mean \"Procedure...\"?");
  const ScenarioResult word = RunInline("menu Insert Procedure\n");
  ASSERT_TRUE(word.failure.has_value());
  EXPECT_EQ(word.failure->message, "menu: Procedure... is disabled");
  const ScenarioResult disabled = RunInline("new-project Book\nmenu View Object\n");
  ASSERT_TRUE(disabled.failure.has_value());
  EXPECT_EQ(disabled.failure->message, "menu: Object is disabled");
}

TEST(ScenarioRunner, AnAnswerThatNoBoxAskedForFailsAtItsLine) {
  const ScenarioResult result = RunInline("new-project Book\nanswer OK\nwait 100\n");
  ASSERT_TRUE(result.failure.has_value());
  EXPECT_EQ(result.failure->line, 2);
  EXPECT_EQ(result.failure->message, "this answer was queued, but no box asked for it");
}

TEST(ScenarioRunner, ExportsGoToTmpAndReadBackInTheEditorsFormat) {
  const ScenarioResult result = RunInline(std::string(kBook) + R"(answer Yes
choose $TMP/Module1.bas
menu "File" "&Remove Module1..."
expect box "Do you want to export Module1 before removing it?"
expect file $TMP/Module1.bas <<END
Attribute VB_Name = "Module1"
' Grüße aus München
Sub Greet()
End Sub
END
expect no-file $TMP/Module2.bas
import Book $TMP/Module1.bas
expect code Book Module1 <<END
' Grüße aus München
Sub Greet()
End Sub
END
)");
  EXPECT_TRUE(result.passed()) << Report(result);
}

// A project folder beside the scenario, named relative to it; $TMP is made for the run and
// removed with it.
TEST(ScenarioRunner, RelativePathsStartAtTheScenarioAndTmpLivesAsLongAsTheRun) {
  const fs::path base = fs::temp_directory_path() /
                        ("trevlin-scenario-runner-test-" + std::to_string(std::random_device()()));
  fs::remove_all(base);
  fs::create_directories(base / "projects" / "tiny");
  std::ofstream(base / "projects" / "tiny" / "modTiny.bas", std::ios::binary)
      << "Attribute VB_Name = \"modTiny\"\r\nSub Tiny()\r\nEnd Sub\r\n";
  std::ofstream(base / "run.scn", std::ios::binary) << "open projects/tiny name Tiny\n"
                                                       "expect code Tiny modTiny <<END\n"
                                                       "Sub Tiny()\n"
                                                       "End Sub\n"
                                                       "END\n";
  const ScenarioResult result = RunScenarioFile(base / "run.scn", SimBackendFactory());
  EXPECT_TRUE(result.passed()) << Report(result);

  fs::path tmp;
  {
    Editor* editor = nullptr;
    ScenarioSession session(base, [&editor](const fs::path& workFolder) {
      auto backend = std::make_unique<SimBackend>(workFolder, SimSetup());
      editor = &backend->simulation();
      return backend;
    });
    tmp = session.paths().tmp();
    EXPECT_TRUE(fs::is_directory(tmp));
    EXPECT_NE(tmp.parent_path(), base);
    EXPECT_EQ(editor->system().CurrentDirectory(), PathToUtf8(tmp));
    std::ofstream(tmp / "left.txt") << "x";
  }
  EXPECT_FALSE(fs::exists(tmp));
  fs::remove_all(base);
}

// open is strict by default: a file left out fails it. A lenient open takes what opens and its
// output tells what did not; notes go to the output either way.
TEST(ScenarioRunner, OpenIsStrictUnlessLenientAndReadsInTheCodePageGiven) {
  const fs::path base = fs::temp_directory_path() /
                        ("trevlin-scenario-open-test-" + std::to_string(std::random_device()()));
  fs::remove_all(base);
  const auto write = [&](const fs::path& file, std::string_view bytes) {
    fs::create_directories((base / file).parent_path());
    std::ofstream(base / file, std::ios::binary) << bytes;
  };
  write("mixed/modGood.bas", "Attribute VB_Name = \"modGood\"\r\nSub Good()\r\nEnd Sub\r\n");
  write("mixed/Broken.bas", "Attribute VB_Name = \"Broken\"\r\n\x01\r\n");
  write("mixed/NoName.bas", "Sub Named()\r\nEnd Sub\r\n");
  write("big5/modBig5.bas", "Attribute VB_Name = \"modBig5\"\r\n' \xB4\xFA\xB8\xD5\r\n");
  write("shelf/one/project.ini", "name = One\r\n");
  struct Case {
    std::string script;
    bool passes;
    std::string said;  // the output, or the failure's message
  };
  const std::string broken = "Broken.bas line 2: control character 0x01 (not a text file)";
  const Case cases[] = {
      {"open mixed name P\n", false,
       "open: the folder " + PathToUtf8(base / "mixed") + " has problems:\n  " + broken},
      {"open mixed name P lenient\nexpect code P NoName <<END\nSub Named()\nEnd Sub\nEND\n", true,
       "left out: " + broken +
           "\nnote: NoName.bas: no Attribute VB_Name: named NoName after the file\n"},
      {"open big5 name Q codepage 950\nexpect code Q modBig5 <<END\n' 測試\nEND\n", true, ""},
      {"open mixed name P file C:\\P.xlsm host Word codepage 1252 locked lenient\n", true,
       "left out: " + broken +
           "\nnote: NoName.bas: no Attribute VB_Name: named NoName after the file\n"},
      {"open shelf\n", false,
       "open: the folder " + PathToUtf8(base / "shelf") + " has problems:\n  " +
           PathToUtf8(base / "shelf") +
           " holds no project of its own, only the projects below it, such as " +
           PathToUtf8(base / "shelf" / "one")},
      {"open big5 codepage 77777\n", false,
       "open: error 5 (Trevlin): code page 77777 is not one this system can convert"},
  };
  for (const Case& c : cases) {
    write("run.scn", c.script);
    const ScenarioResult result = RunScenarioFile(base / "run.scn", SimBackendFactory());
    EXPECT_EQ(result.passed(), c.passes) << c.script << Report(result);
    EXPECT_EQ(c.passes         ? result.output
              : result.failure ? result.failure->message
                               : "",
              c.said)
        << c.script;
  }
  fs::remove_all(base);
}

TEST(ScenarioRunner, AnUnreadableFileIsReportedAsSuch) {
  const ScenarioResult result =
      RunScenarioFile(fs::temp_directory_path() / "no-such-scenario.scn", SimBackendFactory());
  EXPECT_EQ(result.outcome, ScenarioOutcome::kUnreadable);
  ASSERT_TRUE(result.failure.has_value());
  EXPECT_EQ(result.failure->line, 0);
  EXPECT_EQ(result.failure->message,
            "cannot read the scenario: " +
                PathToUtf8(fs::temp_directory_path() / "no-such-scenario.scn") +
                ": file not found");
  EXPECT_EQ(result.failure->errorNumber, 53);
}

TEST(ScenarioRunner, AnEditorWhoseSetupFailsFailsTheRunBeforeItsFirstLine) {
  const ScenarioResult result = RunInline("wait 100\n", [](Editor&) {
    Raise(err::kCannotCreateObject, "Setup", "the add-in is not registered");
  });
  ASSERT_TRUE(result.failure.has_value());
  EXPECT_EQ(result.failure->line, 0);
  EXPECT_EQ(result.failure->message,
            "the editor could not be set up: error 429 (Setup): the add-in is not registered");
}

// An add-in whose connection fails: the editor catches the failure and goes on.
class FailingConnection : public host::AddinConnection {
 public:
  void OnConnection(const Ref<host::VBE>&, int32_t, const Ref<host::AddIn>&) override {
    Raise(err::kObjectNotSet, "Broken", "no menu bar");
  }
  void OnDisconnection(int32_t) override {}
  void OnAddInsUpdate() override {}
  void OnStartupComplete() override {}
  void OnBeginShutdown() override {}
};

class BrokenAddin : public host::AddinServer {
 public:
  Ref<host::AddinConnection> CreateConnection(std::string_view) override {
    return MakeRef<FailingConnection>();
  }
  Ref<Object> CreateDocument(std::string_view, const Ref<host::DocumentSite>&) override {
    Raise(err::kCannotCreateObject);
  }
};

void RegisterBroken(Editor& editor) {
  AddinInfo info;
  info.loadBehavior = 1;
  editor.RegisterAddin("Broken.Connect", MakeRef<BrokenAddin>(), info);
}

TEST(ScenarioRunner, AFailureCaughtFromAnAddinFailsUnlessExpected) {
  const ScenarioResult unexpected = RunInline("start\nwait 100\n", RegisterBroken);
  ASSERT_TRUE(unexpected.failure.has_value());
  EXPECT_EQ(unexpected.failure->line, 1);
  EXPECT_EQ(unexpected.failure->message,
            "the editor caught error 91 (Broken): no menu bar in OnConnection of Broken.Connect");
  // At the end of the run as well.
  const ScenarioResult last = RunInline("wait 100\nconnect\n", RegisterBroken);
  ASSERT_TRUE(last.failure.has_value());
  EXPECT_EQ(last.failure->line, 2);

  EXPECT_TRUE(
      RunInline("start\nexpect failure 91 \"no menu bar\"\nwait 100\n", RegisterBroken).passed());
  const ScenarioResult wrong = RunInline("start\nexpect failure 5\n", RegisterBroken);
  ASSERT_TRUE(wrong.failure.has_value());
  EXPECT_EQ(wrong.failure->line, 2);
  EXPECT_EQ(wrong.failure->message,
            "expect failure: the editor caught error 91 \"no menu bar\" in OnConnection of "
            "Broken.Connect");
}

}  // namespace
}  // namespace trevlin::sim
