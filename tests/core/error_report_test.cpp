// The error report's message, its box, and the handling classes that lead to it.
#include "base/error_handling.h"

#include <gtest/gtest.h>

#include "sim/editor/editor.h"

namespace trevlin::base {
namespace {

TEST(ErrorReport, MessageHasTheLineOnlyWhenThereIsOne) {
  struct Case {
    Error error;
    int32_t line;
    std::string_view procedure;
    std::string_view message;
  };
  const Case cases[] = {
      {{13, "S", "D"},
       20,
       "Connect.AddinInstance_OnConnection",
       "S.Connect.AddinInstance_OnConnection(20) -> 13: D"},
      {{91, "VBAProject", "Object variable not set"},
       0,
       "docTrevlin.tvProject_NodeClick",
       "VBAProject.docTrevlin.tvProject_NodeClick -> 91: Object variable not set"},
      {{-2147467259, "", "Unspecified error"},
       42,
       "mGlobal.ImportFile",
       ".mGlobal.ImportFile(42) -> -2147467259: Unspecified error"},
      {{5, "S", ""}, -1, "P", "S.P -> 5: "},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorMessage(c.error, c.line, c.procedure), c.message);
}

TEST(ErrorReport, ShowsOneWarningBoxTitledTrevlinAndNothingElse) {
  sim::Editor editor;
  ReportError(editor.system(), Error{57, "Src", "Device I/O error"}, 10, "mGlobal.ExportFile");
  ASSERT_EQ(editor.user().boxes().size(), 1u);
  const auto& box = editor.user().boxes()[0];
  EXPECT_EQ(box.prompt, "Src.mGlobal.ExportFile(10) -> 57: Device I/O error");
  EXPECT_EQ(box.title, "Trevlin");
  EXPECT_EQ(box.style, host::vbExclamation | host::vbOKOnly);
}

TEST(ErrorReport, ALeavingProcedureStopsAtItsFirstFailure) {
  sim::Editor editor;
  ReportingScope proc(editor.system(), "m.P", ReportingScope::After::kLeave);
  std::vector<int> ran;
  proc.At(10, [&] { ran.push_back(10); });
  proc.At(20, [&] { Raise(9, "S"); });
  proc.At(30, [&] { ran.push_back(30); });
  EXPECT_EQ(ran, std::vector<int>{10});
  ASSERT_EQ(editor.user().boxes().size(), 1u);
  EXPECT_EQ(editor.user().boxes()[0].prompt, "S.m.P(20) -> 9: Subscript out of range");
}

TEST(ErrorReport, AGoingOnProcedureReportsEachFailureAndSkipsTheSilentOnes) {
  sim::Editor editor;
  ReportingScope proc(editor.system(), "m.P", ReportingScope::After::kGoOn);
  std::vector<int> ran;
  proc.At(10, [&] { Raise(5, "S"); });
  proc.At(20, [&] { Raise(457, "S"); }, {457});
  proc.At(30, [&] { Raise(13, "S"); });
  proc.At(40, [&] { ran.push_back(40); });
  EXPECT_EQ(ran, std::vector<int>{40});
  ASSERT_EQ(editor.user().boxes().size(), 2u) << "two failures in a row show two boxes";
  EXPECT_EQ(editor.user().boxes()[0].prompt, "S.m.P(10) -> 5: Invalid procedure call or argument");
  EXPECT_EQ(editor.user().boxes()[1].prompt, "S.m.P(30) -> 13: Type mismatch");
}

TEST(ErrorReport, AFailureBeforeTheFirstNumberedStatementGivesTheShortForm) {
  sim::Editor editor;
  ReportingScope proc(editor.system(), "m.P", ReportingScope::After::kLeave);
  proc.Run([&] {
    Raise(91, "S");
    proc.SetLine(10);
  });
  ASSERT_EQ(editor.user().boxes().size(), 1u);
  EXPECT_EQ(editor.user().boxes()[0].prompt,
            "S.m.P -> 91: Object variable or With block variable not set");
}

TEST(ErrorReport, HostEntryTurnsEveryOtherExceptionIntoTheRuntimeError) {
  EXPECT_THROW(HostEntry([] { Raise(5); }), RuntimeError);
  try {
    HostEntry([] { throw std::length_error("too long"); });
    FAIL() << "nothing escaped";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.error().number, err::kUnspecified);
    EXPECT_EQ(e.error().description, "too long");
  }
  EXPECT_THROW(HostEntry([] { throw 42; }), RuntimeError);
}

TEST(ErrorReport, SilentHelpersCatchOnlyTheRuntimeError) {
  EXPECT_FALSE(Try([] { Raise(5); }));
  EXPECT_TRUE(Try([] {}));
  EXPECT_TRUE(Holds([]() -> bool { Raise(5); }));
  EXPECT_FALSE(Holds([] { return false; }));
  EXPECT_THROW(Try([] { throw std::bad_alloc(); }), std::bad_alloc);
}

}  // namespace
}  // namespace trevlin::base
