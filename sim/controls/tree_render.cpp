// The simulated tree view drawn as text, written as JSON, and dumped for a failing test.
#include <string>
#include <utility>
#include <vector>

#include "runtime/text_json.h"
#include "sim/controls/sim_tree_view.h"

namespace trevlin::sim {

namespace {

void AppendField(std::string& out, std::string_view name, std::string_view value) {
  out += '"';
  out += name;
  out += "\":";
  AppendJsonString(out, value);
  out += ',';
}

void AppendField(std::string& out, std::string_view name, bool value) {
  out += '"';
  out += name;
  out += "\":";
  out += value ? "true" : "false";
  out += ',';
}

}  // namespace

std::string SimTreeView::Render() const {
  std::string out;
  std::vector<std::pair<const SimNode*, int>> stack;
  for (auto it = roots().rbegin(); it != roots().rend(); ++it) stack.emplace_back(it->get(), 0);
  while (!stack.empty()) {
    const auto [node, depth] = stack.back();
    stack.pop_back();
    const bool hasChildren = !node->children_.empty();
    out += node == selected_ ? '>' : ' ';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += !hasChildren ? ' ' : node->expanded_ ? '-' : '+';
    out += ' ';
    out += node->text_;
    out += '\n';
    if (hasChildren && node->expanded_) {
      for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it) {
        stack.emplace_back(it->get(), depth + 1);
      }
    }
  }
  return out;
}

std::string SimTreeView::ToJson() const {
  std::string out = "[";
  // Each frame is a node whose children are being written, and the next child to write.
  std::vector<std::pair<const SimNode*, std::size_t>> stack{{root_.get(), 0}};
  while (!stack.empty()) {
    auto& [node, next] = stack.back();
    if (next == node->children_.size()) {
      stack.pop_back();
      out += stack.empty() ? "]" : "]}";
      continue;
    }
    if (next > 0) out += ',';
    const SimNode& child = *node->children_[next++];
    out += '{';
    AppendField(out, "key", child.key_);
    AppendField(out, "text", child.text_);
    AppendField(out, "tag", child.tag_);
    AppendField(out, "image", child.image_);
    AppendField(out, "expandedImage", child.expandedImage_);
    AppendField(out, "bold", child.bold_);
    AppendField(out, "expanded", child.expanded_);
    AppendField(out, "sorted", child.sorted_);
    AppendField(out, "selected", &child == selected_);
    out += "\"children\":[";
    stack.emplace_back(&child, 0);
  }
  return out;
}

std::string SimTreeView::dump() const {
  std::string out = "TreeView hWnd " + std::to_string(hwnd_) + ", " +
                    std::to_string(order_.Count()) + " nodes, root level " +
                    (root_->sorted_ ? "sorted" : "not sorted") + ", selected " +
                    (selected_ ? "\"" + selected_->key_ + "\"" : std::string("nothing")) + "\n";
  std::vector<std::pair<const SimNode*, int>> stack;
  for (auto it = roots().rbegin(); it != roots().rend(); ++it) stack.emplace_back(it->get(), 0);
  while (!stack.empty()) {
    const auto [node, depth] = stack.back();
    stack.pop_back();
    out.append(static_cast<std::size_t>(depth) * 2 + 2, ' ');
    out += "[" + std::to_string(order_.PositionOf(*node)) + "] key \"" + node->key_ + "\" text \"" +
           node->text_ + "\" tag \"" + node->tag_ + "\" image \"" + node->image_ + "\"";
    if (!node->expandedImage_.empty()) out += " expandedImage \"" + node->expandedImage_ + "\"";
    if (node->expanded_) out += " expanded";
    if (node->sorted_) out += " sorted";
    if (node->bold_) out += " bold";
    if (node == selected_) out += " selected";
    out += '\n';
    for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it) {
      stack.emplace_back(it->get(), depth + 1);
    }
  }
  return out;
}

}  // namespace trevlin::sim
