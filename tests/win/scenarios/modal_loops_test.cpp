// The real DLL with its own Win32 timers: while its box, its file dialog or the editor's popup
// menu that it asked for is up for a second of real time, with the thread's messages dispatched
// as a modal loop does, its ticks call nothing of the editor, no second box comes, and the
// ticks run again once the modal UI has closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "scenario/scenario_runner.h"
#include "tests/scenario_files.h"
#include "tests/win/com_backend/com_backend.h"

namespace trevlin::testing {
namespace {

TEST(ModalLoopsInRealTime, NoTickRunsWhileABoxADialogOrTheMenuWaitsForTheUser) {
  const std::filesystem::path script =
      ScenariosDir().parent_path() / "win" / "scenarios" / "modal_real_time.scn";
  std::vector<RealTimeHold> holds;
  const scenario::ScenarioResult result = scenario::RunScenarioFile(
      script, RealTimeComBackendFactory([&holds](RealTimeHold hold) { holds.push_back(hold); }));
  ASSERT_TRUE(result.passed()) << scenario::FormatFailure(result.name, *result.failure);
  // The box, the dialog, the menu, in the script's order; the watcher (500 ms) and the tracking
  // tick (100 ms) came due several times in each.
  ASSERT_EQ(holds.size(), 3u);
  for (const RealTimeHold& hold : holds) {
    EXPECT_EQ(hold.ms, 1000);
    EXPECT_EQ(hold.hostCalls, 0) << "the add-in called the editor while its modal UI was up";
  }
}

}  // namespace
}  // namespace trevlin::testing
