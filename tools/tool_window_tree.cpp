// Finding the tool window's tree view in a simulated editor.
#include "tools/tool_window_tree.h"

#include <memory>

#include "sim/controls/sim_document_site.h"
#include "sim/editor/window.h"

namespace trevlin::tools {

sim::SimTreeView* ToolWindowTree(const sim::Editor& editor) {
  const auto& windows = editor.model().windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    const std::shared_ptr<sim::SimWindow>& window = *it;
    if (window->kind() != sim::WindowKind::kTool || !window->alive()) continue;
    const Ref<sim::SimDocumentSite> site = editor.DocumentSite(Ref<sim::SimWindow>(window));
    if (site.IsNothing() || site->tree_view().IsNothing()) return nullptr;
    return &*site->tree_view();
  }
  return nullptr;
}

}  // namespace trevlin::tools
