// The watcher: the tree is built when the active project's file marker changes, and the window
// is shown the first time only.
#include "addin/frm_timer.h"
#include "sim/system/sim_screen.h"
#include "tests/core/addin_fixture.h"

namespace trevlin::testing {
namespace {

class WatcherTest : public AddinTest {
 protected:
  // How many full builds ran: each shows the hourglass once.
  int64_t Builds() {
    const auto& changes = editor.system().screen().pointerChanges();
    return std::count(changes.begin(), changes.end(), host::vbHourglass);
  }
};

TEST_F(WatcherTest, WithNoProjectNothingIsBuiltAndTheFirstProjectShowsTheWindowWithinATick) {
  Start();
  Wait(2000);
  EXPECT_FALSE(ToolWindow()->Visible());
  EXPECT_FALSE(Doc().Initialized());
  EXPECT_EQ(Builds(), 0);

  editor.OpenProjectFolder(ExamplesDir() / "word-letters");
  WatcherTick();
  EXPECT_TRUE(ToolWindow()->Visible());
  EXPECT_TRUE(Doc().Initialized());
  EXPECT_EQ(Render().substr(0, 30), " - LetterMacros (Letters.docm)");
  EXPECT_EQ(Global().gstrHostName, "Word");
  EXPECT_EQ(Global().gstrActiveFile, "C:\\Users\\Ann\\Documents\\Letters.docm");
}

TEST_F(WatcherTest, FileMarkersOfNeverSavedProjectsAndOfUnreadableFiles) {
  editor.NewProject("VBAProject", "");
  Start();
  WatcherTick();
  EXPECT_EQ(Global().gstrActiveFile, "NewProject");
  EXPECT_EQ(Builds(), 1);
  // With the window closed nothing else follows the editor, so a call to build shows.
  editor.UserClose(ToolWindow());

  // A second never-saved project made active has the same marker: no call.
  auto second = editor.NewProject("Other", "");
  editor.SelectProject(second);
  WatcherTick();
  EXPECT_EQ(Builds(), 1);

  // A file name the host will not give (76) counts as the error's text.
  editor.SetFileNameError(second, err::kPathNotFound);
  WatcherTick();
  EXPECT_EQ(Global().gstrActiveFile, "Path not found");
  EXPECT_EQ(Builds(), 2);
  EXPECT_NE(Render().find("Other"), std::string::npos);
}

TEST_F(WatcherTest, MarkersCompareWithoutRegardToCase) {
  auto project = editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  Start();
  WatcherTick();
  editor.SetProjectFile(project, "C:\\WORK\\BOOK1.XLSM");
  editor.NewProject("Second", "C:\\Work\\Second.xlsm");
  editor.SelectProject(project);
  WatcherTick();
  EXPECT_EQ(Global().gstrActiveFile, "C:\\Work\\Book1.xlsm");
  EXPECT_EQ(Builds(), 1);
}

TEST_F(WatcherTest, AfterTheUserClosesTheWindowARebuildDoesNotShowIt) {
  auto book = editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  Start();
  WatcherTick();
  editor.UserClose(ToolWindow());
  auto other = editor.NewProject("Other", "C:\\Work\\Other.xlsm");
  editor.SelectProject(other);
  WatcherTick();
  EXPECT_EQ(Builds(), 2);
  EXPECT_FALSE(ToolWindow()->Visible());
  EXPECT_NE(Render().find("Other (Other.xlsm)"), std::string::npos);
}

TEST_F(WatcherTest, ClosingEveryProjectEmptiesTheMarker) {
  auto book = editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  Start();
  WatcherTick();
  editor.CloseProject(book);
  WatcherTick();
  EXPECT_EQ(Global().gstrActiveFile, "");
  editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  WatcherTick();
  EXPECT_EQ(Global().gstrActiveFile, "C:\\Work\\Book1.xlsm");
}

TEST_F(WatcherTest, EachFailingStepOfTheTickHasItsOwnOutcome) {
  struct Case {
    std::string_view type, member;
    int32_t number;
    std::string marker;  // gstrActiveFile after the tick
    std::string host;    // gstrHostName after the tick
    bool shown;          // the window after the tick
  };
  const Case cases[] = {
      {"VBProjects", "Count", 5, "", "", false},
      {"References", "Item", 9, "C:\\Work\\Book1.xlsm", "", true},
      {"VBProject", "FileName", 75, "NewProject", "Excel", true},
  };
  for (const Case& c : cases) {
    sim::Editor local;
    Ref<addin::TrevlinServer> addin = tools::RegisterTrevlin(local);
    local.NewProject("Book", "C:\\Work\\Book1.xlsm");
    local.Start();
    local.faults().Arm(c.type, c.member, c.number, 1);
    local.clock().Advance(500);
    const base::mGlobal& g = addin->global();
    SCOPED_TRACE(std::string(c.type) + "." + std::string(c.member));
    EXPECT_EQ(g.gstrActiveFile, c.marker);
    EXPECT_EQ(g.gstrHostName, c.host);
    EXPECT_EQ(local.ToolWindow("Qel Trevlin")->Visible(), c.shown);
    EXPECT_TRUE(local.user().boxes().empty()) << "the watcher never reports";
    // The next tick, without the fault, catches up.
    local.clock().Advance(500);
    EXPECT_EQ(g.gstrHostName, "Excel");
    EXPECT_TRUE(local.ToolWindow("Qel Trevlin")->Visible());
  }
}

// A failed build leaves no file marker, so the next tick builds again.
TEST_F(WatcherTest, AFailedBuildIsReportedTheWindowShownAndTheBuildTriedAgain) {
  editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  Start();
  editor.faults().Arm("Timer", "Interval", 5, 1, {}, "Timer");
  WatcherTick();
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{
                "Timer.docTrevlin.Initialize(10) -> 5: Invalid procedure call or argument"});
  EXPECT_TRUE(ToolWindow()->Visible());
  EXPECT_FALSE(Doc().Initialized());
  EXPECT_EQ(Global().gstrActiveFile, "");

  WatcherTick();
  EXPECT_TRUE(Doc().Initialized());
  EXPECT_EQ(Global().gstrActiveFile, "C:\\Work\\Book1.xlsm");
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
}  // namespace trevlin::testing
