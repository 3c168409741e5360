// The simulated tree view as the probe's rows, drawn and written as JSON from them, and dumped
// for a failing test.
#include <string>
#include <utility>
#include <vector>

#include "scenario/tree_rows.h"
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

std::vector<scenario::TreeRow> SimTreeView::Rows() const {
  std::vector<scenario::TreeRow> rows;
  rows.reserve(static_cast<std::size_t>(model_.count()));
  const treeview::TreeNode* const selected = model_.selected();
  struct Pending {
    const treeview::TreeNode* node;
    int32_t depth;
    bool shown;
  };
  std::vector<Pending> pending;
  const auto push = [&pending](const auto& level, int32_t depth, bool shown) {
    for (auto it = level.rbegin(); it != level.rend(); ++it) {
      pending.push_back({it->get(), depth, shown});
    }
  };
  push(model_.roots(), 0, true);
  while (!pending.empty()) {
    const auto [node, depth, shown] = pending.back();
    pending.pop_back();
    const bool hasChildren = !node->children().empty();
    rows.push_back({node->key(), node->text(), depth, shown, node->expanded(), hasChildren,
                    node->tag(), node->image(), node->expandedImage(), node->bold(), node->sorted(),
                    node == selected});
    if (hasChildren) push(node->children(), depth + 1, shown && node->expanded());
  }
  return rows;
}

// The shown nodes only, drawn as scenario/ draws every backend's rows.
std::string SimTreeView::Render() const {
  std::string out;
  const treeview::TreeNode* const selected = model_.selected();
  WalkDown(model_.roots(), true, [&](const treeview::TreeNode& node, int depth) {
    scenario::AppendDrawnRow(out, &node == selected, static_cast<std::size_t>(depth),
                             !node.children().empty(), node.expanded(), node.text());
    out += '\n';
  });
  return out;
}

// Every node, written as scenario/ writes every backend's rows, without copying them.
std::string SimTreeView::ToJson() const {
  const treeview::TreeNode* const selected = model_.selected();
  scenario::TreeJsonWriter writer;
  WalkDown(model_.roots(), false, [&](const treeview::TreeNode& node, int depth) {
    writer.Add({node.key(), node.text(), depth, node.expanded(), node.tag(), node.image(),
                node.expandedImage(), node.bold(), node.sorted(), &node == selected});
  });
  return writer.Finish();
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
