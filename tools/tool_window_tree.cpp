// Finding the tool window's tree view, and expanding every node through the user's clicks.
#include "tools/tool_window_tree.h"

#include <memory>
#include <string>
#include <vector>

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

void ExpandEveryNode(sim::SimTreeView& tree,
                     const std::function<void(const sim::SimNode& node)>& onExpand) {
  // Keys, not nodes: an Expand handler replaces the children it lists.
  std::vector<std::string> pending;
  const auto push = [&pending](treeview::NodeList<sim::SimNode> nodes) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) pending.push_back((*it)->key());
  };
  push(tree.roots());
  while (!pending.empty()) {
    const std::string key = std::move(pending.back());
    pending.pop_back();
    sim::SimNode* node = tree.Find(key);
    if (node == nullptr) continue;
    if (!node->expanded() && !node->children().empty()) {
      tree.UserExpand(key);
      node = tree.Find(key);
      if (node == nullptr) continue;
      if (onExpand) onExpand(*node);
    }
    push(node->children());
  }
}

}  // namespace trevlin::tools
