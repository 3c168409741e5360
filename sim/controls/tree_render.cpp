// The simulated tree view drawn as text, written as JSON, and dumped for a failing test.
#include <string>
#include <utility>
#include <vector>

#include "sim/controls/json_writer.h"
#include "sim/controls/sim_tree_view.h"

namespace trevlin::sim {

namespace {

// The nodes in the order they are shown, each with its depth, from the roots or from the children
// of expanded nodes only.
template <class Visit>
void WalkDown(const std::vector<std::shared_ptr<treeview::TreeNode>>& roots, bool onlyShown,
              const Visit& visit) {
  std::vector<std::pair<const treeview::TreeNode*, int>> stack;
  const auto push = [&stack](const auto& level, int depth) {
    for (auto it = level.rbegin(); it != level.rend(); ++it) stack.emplace_back(it->get(), depth);
  };
  push(roots, 0);
  while (!stack.empty()) {
    const auto [node, depth] = stack.back();
    stack.pop_back();
    visit(*node, depth);
    // A leaf's expanded state is never read: most nodes are leaves, and the flag lies on another
    // cache line than the children.
    if (!node->children().empty() && (!onlyShown || node->expanded())) {
      push(node->children(), depth + 1);
    }
  }
}

}  // namespace

std::string SimTreeView::Render() const {
  std::string out;
  const treeview::TreeNode* const selected = model_.selected();
  WalkDown(model_.roots(), true, [&](const treeview::TreeNode& node, int depth) {
    const bool hasChildren = !node.children().empty();
    out += &node == selected ? '>' : ' ';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += !hasChildren ? ' ' : node.expanded() ? '-' : '+';
    out += ' ';
    out += node.text();
    out += '\n';
  });
  return out;
}

std::string SimTreeView::ToJson() const {
  using Level = std::vector<std::shared_ptr<treeview::TreeNode>>;
  const treeview::TreeNode* const selected = model_.selected();
  std::string out = "[";
  // Each frame is a level being written, and the next node of it to write.
  std::vector<std::pair<const Level*, std::size_t>> stack{{&model_.roots(), 0}};
  while (!stack.empty()) {
    auto& [level, next] = stack.back();
    if (next == level->size()) {
      stack.pop_back();
      out += stack.empty() ? "]" : "]}";
      continue;
    }
    if (next > 0) out += ',';
    const treeview::TreeNode& node = *(*level)[next++];
    out += '{';
    AppendJsonField(out, "key", node.key());
    AppendJsonField(out, "text", node.text());
    AppendJsonField(out, "tag", node.tag());
    AppendJsonField(out, "image", node.image());
    AppendJsonField(out, "expandedImage", node.expandedImage());
    AppendJsonField(out, "bold", node.bold());
    AppendJsonField(out, "expanded", node.expanded());
    AppendJsonField(out, "sorted", node.sorted());
    AppendJsonField(out, "selected", &node == selected);
    out += "\"children\":[";
    stack.emplace_back(&node.children(), 0);
  }
  return out;
}

std::string SimTreeView::dump() const {
  const treeview::TreeNode* const selected = model_.selected();
  std::string out = "TreeView hWnd " + std::to_string(hwnd_) + ", " +
                    std::to_string(model_.count()) + " nodes, root level " +
                    (model_.sorted() ? "sorted" : "not sorted") + ", selected " +
                    (selected ? "\"" + selected->key() + "\"" : std::string("nothing")) + "\n";
  WalkDown(model_.roots(), false, [&](const treeview::TreeNode& node, int depth) {
    out.append(static_cast<std::size_t>(depth) * 2 + 2, ' ');
    out += "[" + std::to_string(model_.IndexOf(node)) + "] key \"" + node.key() + "\" text \"" +
           node.text() + "\" tag \"" + node.tag() + "\" image \"" + node.image() + "\"";
    if (!node.expandedImage().empty()) out += " expandedImage \"" + node.expandedImage() + "\"";
    if (node.expanded()) out += " expanded";
    if (node.sorted()) out += " sorted";
    if (node.bold()) out += " bold";
    if (&node == selected) out += " selected";
    out += '\n';
  });
  return out;
}

}  // namespace trevlin::sim
