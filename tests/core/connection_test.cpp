// Connecting the add-in: the menu button, the hidden tool window, the menu command, and what a
// failing connection leaves running.
#include "addin/frm_timer.h"
#include "sim/editor/command_bars.h"
#include "tests/core/addin_fixture.h"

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
// one report says so, and the tool window is made all the same, without its menu button.
TEST_F(AddinTest, WithoutAnAddInsMenuOneReportAndTheToolWindowAllTheSame) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  editor.Control("Menu Bar", {"Add-Ins"})->Delete();
  editor.faults().Arm("CommandBars", "Item", 5, 1, "Invalid procedure call or argument", "VBE");
  Start();

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("The editor has no Add-Ins menu"), std::string::npos) << Boxes()[0];
  EXPECT_TRUE(ToolWindow());
  EXPECT_TRUE(Global().gExplorer) << "its document found";
  WatcherTick();
  EXPECT_EQ(Boxes().size(), 1u) << "reported once";
}

TEST_F(AddinTest, AFailingAddInsLookupOneReportNamesLine20AndTheWatcherRunsOn) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  editor.faults().Arm("CommandBars", "FindControl", 5, 1, "Invalid procedure call or argument",
                      "VBE");
  Start();

  EXPECT_EQ(Boxes(), std::vector<std::string>{"VBE.Connect.AddinInstance_OnConnection(20) -> 5: "
                                              "Invalid procedure call or argument"});
  EXPECT_EQ(editor.user().boxes()[0].title, "Trevlin");
  EXPECT_EQ(editor.user().boxes()[0].style, host::vbOKOnly | host::vbExclamation);
  EXPECT_FALSE(ToolWindow()) << "no tool window is made after the failure";
  ASSERT_TRUE(Global().gTimerForm);

  WatcherTick();
  EXPECT_EQ(Global().gstrActiveFile, "C:\\Users\\Ann\\Documents\\Budget 2026.xlsm");
  EXPECT_EQ(Boxes().size(), 1u) << "the watcher fails silently without a document";
}

// A window that could not be made is reported; the menu command makes it when it is asked for.
TEST_F(AddinTest, AFailingToolWindowIsReportedAndTheMenuCommandMakesIt) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  editor.faults().Arm("Windows", "CreateToolWindow", 429, 1, {}, "VBE");
  Start();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"VBE.Connect.TrevlinToolWindowCreate(30) -> 429: "
                                              "ActiveX component can't create object"});
  EXPECT_FALSE(Global().gToolWindow);
  EXPECT_FALSE(Global().gExplorer);
  EXPECT_EQ(AddInsMenu(editor), std::vector<std::string>{"Qel Trevlin"});
  WatcherTick();
  EXPECT_EQ(Boxes().size(), 1u) << "the watcher fails silently without a document";

  editor.UserClick(editor.Control("Add-Ins", {"Qel Trevlin"}));
  EXPECT_TRUE(ToolWindow());
  EXPECT_TRUE(Global().gExplorer) << "its document found";
  WatcherTick();
  EXPECT_TRUE(Doc().Initialized()) << "the new window's tree is built at the next tick";
  EXPECT_NE(Render(), "");
  EXPECT_TRUE(editor.Failures().empty());
  EXPECT_EQ(Boxes().size(), 1u);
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
