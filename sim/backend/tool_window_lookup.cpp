// Finding the tool window made last among the editor's windows.
#include "sim/backend/tool_window_lookup.h"

#include "scenario/scenario_failed.h"
#include "sim/editor/editor.h"
#include "sim/editor/window.h"

namespace trevlin::sim {

SimWindow& LastToolWindow(const Editor& editor) {
  const auto& windows = editor.model().windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->kind() == WindowKind::kTool && (*it)->alive()) return **it;
  }
  scenario::Fail("the editor has no tool window");
}

}  // namespace trevlin::sim
