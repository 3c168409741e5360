// Connecting the add-in: the menu button, the hidden tool window, the menu command, and what a
// failing connection leaves running.
#include <gmock/gmock.h>

#include "addin/frm_timer.h"
#include "sim/controls/sim_document_site.h"
#include "sim/controls/sim_tree_view.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "tests/core/addin_fixture.h"
#include "tools/register_trevlin.h"

namespace trevlin::testing {
namespace {

// The captions of the "Add-Ins" menu, in order.
std::vector<std::string> AddInsMenu(sim::Editor& editor) {
  std::vector<std::string> captions;
  Ref<host::CommandBarControls> controls = editor.VBE()->CommandBars()->Item("Add-Ins")->Controls();
  for (int32_t i = 1; i <= controls->Count(); ++i) captions.push_back(controls->Item(i)->Caption());
  return captions;
}

TEST_F(AddinTest, ConnectingAddsTheMenuButtonAndAHiddenEmptyToolWindow) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  Start();

  EXPECT_EQ(AddInsMenu(editor), std::vector<std::string>{"Qel Trevlin"});
  ASSERT_TRUE(ToolWindow());
  EXPECT_FALSE(ToolWindow()->Visible());
  EXPECT_EQ(Render(), "");
  EXPECT_TRUE(Global().gVBE);
  EXPECT_TRUE(Global().gTimerForm);
  EXPECT_TRUE(Global().gToolWindow);
  EXPECT_TRUE(Global().gExplorer);
  EXPECT_EQ(Global().gTimerForm->Interval(), 500);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(editor.Failures().empty());
}

TEST_F(AddinTest, TheMenuCommandShowsTheWindowAndNeverHidesIt) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  Start();
  WatcherTick();
  ASSERT_TRUE(ToolWindow()->Visible());

  editor.UserClick(editor.Control("Add-Ins", {"Qel Trevlin"}));
  EXPECT_TRUE(ToolWindow()->Visible()) << "a visible window stays visible";

  editor.UserClose(ToolWindow());
  ASSERT_FALSE(ToolWindow()->Visible());
  WatcherTick();
  EXPECT_FALSE(ToolWindow()->Visible()) << "the watcher shows the window only the first time";
  editor.UserClick(editor.Control("Add-Ins", {"Qel Trevlin"}));
  EXPECT_TRUE(ToolWindow()->Visible());
}

TEST_F(AddinTest, DisconnectingRemovesOnlyTheMenuButton) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  Start();
  WatcherTick();
  const std::string tree = Render();

  editor.Disconnect("Trevlin.Connect");

  EXPECT_TRUE(AddInsMenu(editor).empty());
  EXPECT_TRUE(ToolWindow()->Visible());
  EXPECT_EQ(Render(), tree);
}

TEST_F(AddinTest, ConnectingAgainBuildsTheNewWindowsTree) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  Start();
  WatcherTick();
  const Ref<addin::docTrevlin> first = RefCast<addin::docTrevlin>(Global().gExplorer);
  editor.Disconnect("Trevlin.Connect");
  ASSERT_TRUE(editor.Connect("Trevlin.Connect"));
  ASSERT_NE(Global().gExplorer.get(), first.get()) << "a new document in a new window";
  EXPECT_EQ(AddInsMenu(editor), std::vector<std::string>{"Qel Trevlin"});

  WatcherTick();
  EXPECT_TRUE(RefCast<addin::docTrevlin>(Global().gExplorer)->Initialized());
  EXPECT_TRUE(Global().gToolWindow->Visible());
  auto site =
      RefCast<sim::SimDocumentSite>(RefCast<sim::SimWindow>(Global().gToolWindow)->tool().site);
  EXPECT_EQ(site->tree_view()->Render(), Render()) << "the same projects in both windows";
  EXPECT_TRUE(Boxes().empty());
}

// An editor with no Add-Ins menu, by Id or by name (a localized one whose menu is not found):
// one report says so, and the tool window is made all the same, without its menu button; the
// ticks do not ask for the menu again.
TEST_F(AddinTest, WithoutAnAddInsMenuOneReportAndTheToolWindowAllTheSame) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  editor.Control("Menu Bar", {"Add-Ins"})->Delete();
  editor.faults().Arm("CommandBars", "Item", 5, 1, "Invalid procedure call or argument", "VBE");
  Start();

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("The editor has no Add-Ins menu"), std::string::npos) << Boxes()[0];
  EXPECT_TRUE(ToolWindow());
  EXPECT_TRUE(Global().gExplorer) << "its document found";
  editor.faults().Arm("CommandBars", "FindControl", 440, sim::FaultInjector::kAlways);
  WatcherTick();
  WatcherTick();
  EXPECT_EQ(editor.faults().Fired("CommandBars", "FindControl"), 0) << "the menu not asked for";
  EXPECT_EQ(Boxes().size(), 1u) << "reported once";
}

// A failure while connecting is reported once; the end of the editor's startup makes again
// what failed, and the watcher runs on.
TEST_F(AddinTest, AFailingAddInsLookupOneReportNamesLine20AndTheStartupMakesTheButton) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  editor.faults().Arm("CommandBars", "FindControl", 5, 1, "Invalid procedure call or argument",
                      "VBE");
  Start();

  EXPECT_EQ(Boxes(), std::vector<std::string>{"VBE.Connect.AddinInstance_OnConnection(20) -> 5: "
                                              "Invalid procedure call or argument"});
  EXPECT_EQ(editor.user().boxes()[0].title, "Trevlin");
  EXPECT_EQ(editor.user().boxes()[0].style, host::vbOKOnly | host::vbExclamation);
  EXPECT_EQ(AddInsMenu(editor), std::vector<std::string>{"Qel Trevlin"});
  ASSERT_TRUE(ToolWindow()) << "the window is made whatever became of the button";
  ASSERT_TRUE(Global().gTimerForm);

  WatcherTick();
  EXPECT_EQ(Global().gstrActiveFile, "C:\\Users\\Ann\\Documents\\Budget 2026.xlsm");
  EXPECT_TRUE(ToolWindow()->Visible());
  EXPECT_NE(Render(), "");
  EXPECT_EQ(Boxes().size(), 1u);
}

// A member used while connecting that fails until the editor answers again: one report, quiet
// ticks while it fails, then the menu button and the tool window at the next tick, the tree at
// the one after; the button works.
TEST(ConnectionHealing, WhatFailedWhileConnectingIsMadeAtTheTickAfterTheEditorAnswers) {
  struct Case {
    std::string type, member;
    int32_t line;
  };
  const Case cases[] = {
      {"CommandBars", "FindControl", 20},
      {"CommandBarControl", "Controls", 20},
      {"CommandBarControls", "Add", 20},
      {"CommandBarControl", "Caption", 30},
      {"VBE", "Events", 40},
      {"Events", "CommandBarEvents", 60},
      {"CommandBarEvents", "OnClick", 60},
      {"Windows", "CreateToolWindow", 30},
      {"VBE", "Windows", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + "." + c.member);
    sim::Editor editor;
    const Ref<addin::TrevlinServer> server = tools::RegisterTrevlin(editor);
    editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
    editor.faults().Arm(c.type, c.member, 440, sim::FaultInjector::kAlways);
    editor.Start();
    ASSERT_EQ(editor.user().boxes().size(), 1u);
    const std::string procedure = c.type == "Windows" || c.member == "Windows"
                                      ? "Connect.TrevlinToolWindowCreate"
                                      : "Connect.AddinInstance_OnConnection";
    EXPECT_EQ(editor.user().boxes()[0].prompt, "Trevlin.Simulation." + procedure + "(" +
                                                   std::to_string(c.line) +
                                                   ") -> 440: Automation error");
    editor.clock().Advance(1500);
    EXPECT_EQ(editor.user().boxes().size(), 1u) << "the ticks try again quietly";

    editor.faults().Clear();
    editor.clock().Advance(500);
    ASSERT_TRUE(editor.Control("Add-Ins", {"Qel Trevlin"}));
    ASSERT_TRUE(editor.ToolWindow("Qel Trevlin"));
    editor.clock().Advance(500);
    const Ref<sim::SimWindow> window = editor.ToolWindow("Qel Trevlin");
    EXPECT_TRUE(window->Visible());
    const auto site = RefCast<sim::SimDocumentSite>(window->tool().site);
    EXPECT_THAT(site->tree_view()->Render(), ::testing::StartsWith(" - BudgetTool"));
    editor.UserClose(window);
    editor.UserClick(editor.Control("Add-Ins", {"Qel Trevlin"}));
    EXPECT_TRUE(window->Visible()) << "the button made later shows the window";
    EXPECT_EQ(editor.user().boxes().size(), 1u);
    EXPECT_TRUE(editor.Failures().empty());
  }
}

// A window that the menu button makes is built at once: the caret's procedure is selected at
// the tracking's pace, not after the watcher's next tick.
TEST_F(AddinTest, AWindowTheButtonMakesIsBuiltAtOnce) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  editor.faults().Arm("Windows", "CreateToolWindow", 440, sim::FaultInjector::kAlways);
  Start();
  Wait(1250);
  editor.faults().Clear();
  editor.UserClick(editor.Control("Add-Ins", {"Qel Trevlin"}));
  ASSERT_TRUE(ToolWindow());
  EXPECT_TRUE(Global().gExplorer) << "its document found";
  EXPECT_TRUE(ToolWindow()->Visible());
  EXPECT_THAT(Render(), ::testing::StartsWith(" - BudgetTool"));
  const Ref<sim::SimComponent> module = editor.Component("BudgetTool", "modReport");
  editor.FocusCodeWindow(module);
  editor.SetCaret(module, 8, 1);
  Wait(300);
  ASSERT_TRUE(Tree().selected());
  EXPECT_EQ(Tree().selected()->text(), "ReportTitle (Property Get)");
  EXPECT_EQ(Boxes().size(), 1u);
}

// The watcher that could not be made has no ticks: the end of the startup makes it, or else the
// menu button, which shows the window it then fills.
TEST(ConnectionHealing, AWatcherThatCouldNotBeMadeIsMadeAtStartupOrByTheButton) {
  for (const std::string_view member : {"CreateTimer", "OnTimer", "Interval"}) {
    SCOPED_TRACE(member);
    for (const bool lasting : {false, true}) {
      sim::Editor editor;
      const Ref<addin::TrevlinServer> server = tools::RegisterTrevlin(editor);
      editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
      editor.faults().Arm(member == "CreateTimer" ? "System" : "Timer", member, 440,
                          lasting ? sim::FaultInjector::kAlways : 1);
      editor.Start();
      ASSERT_EQ(editor.user().boxes().size(), 1u);
      EXPECT_EQ(editor.user().boxes()[0].prompt,
                "Trevlin.Simulation.Connect.AddinInstance_OnConnection(10) -> 440: Automation "
                "error");
      EXPECT_EQ(static_cast<bool>(server->global().gTimerForm), !lasting);
      if (lasting) {
        editor.faults().Clear();
        editor.clock().Advance(1000);
        ASSERT_TRUE(editor.Control("Add-Ins", {"Qel Trevlin"}));
        editor.UserClick(editor.Control("Add-Ins", {"Qel Trevlin"}));
        ASSERT_TRUE(server->global().gTimerForm);
      }
      editor.clock().Advance(500);
      const Ref<sim::SimWindow> window = editor.ToolWindow("Qel Trevlin");
      ASSERT_TRUE(window);
      EXPECT_TRUE(window->Visible());
      const auto site = RefCast<sim::SimDocumentSite>(window->tool().site);
      EXPECT_THAT(site->tree_view()->Render(), ::testing::StartsWith(" - BudgetTool"));
      EXPECT_EQ(editor.user().boxes().size(), 1u);
      EXPECT_TRUE(editor.Failures().empty());
    }
  }
}

TEST_F(AddinTest, TwoLoadsInOneProcessShareNoState) {
  sim::Editor other;
  Ref<addin::TrevlinServer> second = tools::RegisterTrevlin(other);
  other.OpenProjectFolder(ExamplesDir() / "word-letters");
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  Start();
  other.Start();
  WatcherTick();
  other.clock().Advance(500);
  EXPECT_EQ(Global().gstrHostName, "Excel");
  EXPECT_EQ(second->global().gstrHostName, "Word");
  EXPECT_NE(Global().gExplorer.get(), second->global().gExplorer.get());
}

}  // namespace
}  // namespace trevlin::testing
