// The error report's message, its box, the handling classes that lead to it, and the rules of
// when a failure is shown.
#include "base/error_handling.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sim/editor/editor.h"

namespace trevlin::base {
namespace {

class ErrorReport : public ::testing::Test {
 protected:
  ErrorReport() { global.system = editor.SystemRef(); }

  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const auto& box : editor.user().boxes()) texts.push_back(box.prompt);
    return texts;
  }

  sim::Editor editor;
  mGlobal global;
};

TEST(ErrorMessage, HasTheLineOnlyWhenThereIsOne) {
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

TEST_F(ErrorReport, ShowsOneWarningBoxTitledTrevlinAndNothingElse) {
  ReportError(editor.system(), Error{57, "Src", "Device I/O error"}, 10, "mGlobal.ExportFile");
  ASSERT_EQ(editor.user().boxes().size(), 1u);
  const auto& box = editor.user().boxes()[0];
  EXPECT_EQ(box.prompt, "Src.mGlobal.ExportFile(10) -> 57: Device I/O error");
  EXPECT_EQ(box.title, "Trevlin");
  EXPECT_EQ(box.style, host::vbExclamation | host::vbOKOnly);
}

TEST_F(ErrorReport, ALeavingProcedureStopsAtItsFirstFailure) {
  ReportingScope proc(global, "m.P", ReportingScope::After::kLeave);
  std::vector<int> ran;
  proc.At(10, [&] { ran.push_back(10); });
  proc.At(20, [&] { Raise(9, "S"); });
  proc.At(30, [&] { ran.push_back(30); });
  EXPECT_EQ(ran, std::vector<int>{10});
  EXPECT_EQ(Boxes(), std::vector<std::string>{"S.m.P(20) -> 9: Subscript out of range"});
}

TEST_F(ErrorReport, AGoingOnProcedureReportsEachFailureAndSkipsTheSilentOnes) {
  ReportingScope proc(global, "m.P", ReportingScope::After::kGoOn);
  std::vector<int> ran;
  proc.At(10, [&] { Raise(5, "S"); });
  proc.At(20, [&] { Raise(457, "S"); }, {457});
  proc.At(30, [&] { Raise(13, "S"); });
  proc.At(40, [&] { ran.push_back(40); });
  EXPECT_EQ(ran, std::vector<int>{40});
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"S.m.P(10) -> 5: Invalid procedure call or argument",
                                               "S.m.P(30) -> 13: Type mismatch"}))
      << "outside an action of the host, two different failures show two boxes";
}

TEST_F(ErrorReport, AFailureBeforeTheFirstNumberedStatementGivesTheShortForm) {
  ReportingScope proc(global, "m.P", ReportingScope::After::kLeave);
  proc.Run([&] {
    Raise(91, "S");
    proc.SetLine(10);
  });
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{"S.m.P -> 91: Object variable or With block variable not set"});
}

// One run of a reporting procedure m.P: fails with the number given, or runs to its end for 0.
void RunP(mGlobal& global, int32_t number) {
  ReportingScope proc(global, "m.P", ReportingScope::After::kLeave);
  proc.At(10, [&] {
    if (number != 0) Raise(number, "S");
  });
}

TEST_F(ErrorReport, ARepeatingFailureIsShownOnceUntilAnotherOutcome) {
  struct Step {
    int32_t number;  // 0: the procedure runs to its end
    bool shown;
  };
  const Step steps[] = {{5, true},  {5, false}, {5, false}, {13, true}, {5, true},
                        {0, false}, {5, true},  {5, false}};
  std::size_t boxes = 0;
  for (const Step& step : steps) {
    RunP(global, step.number);
    const std::size_t now = editor.user().boxes().size();
    EXPECT_EQ(now > boxes, step.shown) << "after a run failing with " << step.number;
    boxes = now;
  }
}

TEST_F(ErrorReport, AnActionShowsOneBoxForItsFirstFailure) {
  HostEntry(global, "d.Click", [&] {
    RunP(global, 5);
    HostEntry(global, "d.Expand", [&] { RunP(global, 13); });  // an event raised meanwhile
    ReportingScope other(global, "m.Q", ReportingScope::After::kGoOn);
    other.At(10, [&] { Raise(9, "S"); });
  });
  EXPECT_EQ(Boxes(), std::vector<std::string>{"S.m.P(10) -> 5: Invalid procedure call or argument"});

  HostEntry(global, "d.Click", [&] { RunP(global, 13); });
  EXPECT_EQ(Boxes().size(), 2u) << "the next action shows its own failure";
}

TEST_F(ErrorReport, ANothingUsedAfterASwallowedFailureNamesThatFailure) {
  HostEntry(global, "d.Click", [&] {
    Ref<host::VBComponent> component;
    SilentLeave([&] { Raise(440, "VBE", "The component has gone"); });
    ReportingScope proc(global, "d.Customize", ReportingScope::After::kGoOn);
    proc.At(94, [&] { component->Name(); });
  });
  EXPECT_EQ(Boxes(), std::vector<std::string>{"VBE.d.Customize(94) -> 440: The component has gone"});

  HostEntry(global, "d.Click", [&] {
    Try([&] { Raise(35601, "Tree"); });  // a lookup that found nothing: no failure behind a 91
    RunP(global, 91);
  });
  EXPECT_EQ(Boxes().back(), "S.m.P(10) -> 91: Object variable or With block variable not set");
}

TEST_F(ErrorReport, AnEntryReportsWhatNoProcedureHandledAndLetsNothingOut) {
  struct Case {
    std::function<void()> body;
    std::string box;
  };
  const Case cases[] = {
      {[] { Raise(91, "VBAProject"); },
       "VBAProject.d.Event -> 91: Object variable or With block variable not set"},
      {[] { throw std::length_error("too long"); }, "Trevlin.d.Event -> -2147467259: too long"},
      {[] { throw std::bad_alloc(); }, "Trevlin.d.Event -> 7: Out of memory"},
      {[] { throw 42; }, "Trevlin.d.Event -> -2147467259: Unexpected failure"},
  };
  for (const Case& c : cases) {
    mGlobal fresh;
    fresh.system = editor.SystemRef();
    HostEntry(fresh, "d.Event", c.body);
    EXPECT_EQ(Boxes().back(), c.box);
  }
  const std::size_t shown = Boxes().size();
  HostEntry(global, "d.Event", [] { Raise(5); });
  HostEntry(global, "d.Event", [] { Raise(5); });
  EXPECT_EQ(Boxes().size(), shown + 1) << "a repeating failure of an entry is shown once";
}

TEST(FactoryEntry, GivesEveryFailureBackAsTheRuntimeError) {
  EXPECT_THROW(FactoryEntry([] { Raise(5); }), RuntimeError);
  try {
    FactoryEntry([] { throw std::length_error("too long"); });
    FAIL() << "nothing escaped";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.error().number, err::kUnspecified);
    EXPECT_EQ(e.error().description, "too long");
  }
}

TEST(SilentHelpers, CatchOnlyTheRuntimeError) {
  EXPECT_FALSE(Try([] { Raise(5); }));
  EXPECT_TRUE(Try([] {}));
  EXPECT_TRUE(Holds([]() -> bool { Raise(5); }));
  EXPECT_FALSE(Holds([] { return false; }));
  EXPECT_FALSE(SilentLeave([] { Raise(5); }));
  EXPECT_THROW(Try([] { throw std::bad_alloc(); }), std::bad_alloc);
}

}  // namespace
}  // namespace trevlin::base
