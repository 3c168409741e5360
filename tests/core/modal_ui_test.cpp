// The add-in's ticks while a box of its own waits for the user: Windows' modal loops go on
// dispatching the timers, which the simulated editor plays by letting its clock run while a box
// is held up. No tick runs, nothing else is shown, and the ticks run again once it has closed.
#include <gtest/gtest.h>

#include "host/message_box.h"
#include "tests/core/addin_fixture.h"

namespace trevlin::testing {
namespace {

class ModalUiTest : public AddinTest {
 protected:
  // The next box stays up for ms; the calls of the editor and of the controls made meanwhile
  // are counted in callsWhileUp.
  void HoldNextBox(int64_t ms) {
    editor.user().SetModalLoop([this](int64_t span) {
      const int64_t before = editor.faults().Calls();
      editor.clock().Advance(span);
      callsWhileUp = editor.faults().Calls() - before;
    });
    editor.user().QueueHold(ms);
    editor.user().QueueAnswer(host::vbOK);
  }

  int64_t callsWhileUp = -1;
};

TEST_F(ModalUiTest, ABoxThatATickShowsHoldsEveryTickUntilItCloses) {
  auto book = editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  Start();
  WatcherTick();
  ASSERT_TRUE(Doc().Initialized());
  ASSERT_TRUE(ToolWindow()->Visible());

  // The watcher sees another file and rebuilds; the build fails at its first line and reports.
  // Ten tracking ticks and two of the watcher come due while the report is up.
  editor.SetProjectFile(book, "C:\\Work\\Book2.xlsm");
  editor.faults().Arm("Timer", "Interval", 5, 1, {}, "Timer");
  HoldNextBox(1000);
  WatcherTick();
  EXPECT_EQ(callsWhileUp, 0);
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{
                "Timer.docTrevlin.Initialize(10) -> 5: Invalid procedure call or argument"});

  // After the box the watcher builds again, as after any failed build, and the tracking ticks
  // follow a new project.
  editor.NewProject("Second", "C:\\Work\\Second.xlsm");
  Wait(1000);
  EXPECT_EQ(Global().gstrActiveFile, "C:\\Work\\Book2.xlsm");
  EXPECT_NE(Render().find("Second"), std::string::npos) << Render();
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
}  // namespace trevlin::testing
