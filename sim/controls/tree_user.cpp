// The user's mouse and keyboard on the simulated tree view, with its events in the control's
// order (sim/README.md).
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/error.h"
#include "sim/controls/sim_tree_view.h"
#include "treeview/raise_event.h"

namespace trevlin::sim {

namespace {

constexpr std::string_view kUserSource = "Trevlin.Simulation";

}  // namespace

SimNode& SimTreeView::ShownNode(std::string_view key) const {
  SimNode* node = Find(key);
  if (!node) {
    Raise(err::kElementNotFound, kUserSource, "No node \"" + std::string(key) + "\" to click");
  }
  if (!model_.Shown(*node)) {
    Raise(err::kInvalidCall, kUserSource,
          "The node \"" + std::string(key) + "\" is inside a collapsed node");
  }
  return *node;
}

// A handler that removes the node ends the node's part of the sequence.
void SimTreeView::ClickSequence(SimNode& node, int32_t button) {
  const std::shared_ptr<SimNode> keep = node.self();
  treeview::RaiseEvent(events_.MouseDown, button, 0, 0.0f, 0.0f);
  if (node.attached()) {
    model_.Select(&node);
    treeview::RaiseEvent(events_.NodeClick, Ref<host::Node>(keep));
  }
  treeview::RaiseEvent(events_.MouseUp, button, 0, 0.0f, 0.0f);
  treeview::RaiseEvent(events_.Click);
}

void SimTreeView::UserClick(std::string_view key) {
  ClickSequence(ShownNode(key), host::vbLeftButton);
}

// The node under the pointer is selected before anything acts on the selection, as in the
// editor's Project window and in file explorers: a context menu that opens on Click is the node's.
void SimTreeView::UserRightClick(std::string_view key) {
  ClickSequence(ShownNode(key), host::vbRightButton);
}

// The first click's events, DblClick, the node's expansion toggled as a tree does on a double
// click, then the second button release.
void SimTreeView::UserDoubleClick(std::string_view key) {
  SimNode& node = ShownNode(key);
  const std::shared_ptr<SimNode> keep = node.self();
  ClickSequence(node, host::vbLeftButton);
  treeview::RaiseEvent(events_.DblClick);
  if (node.attached() && !node.children().empty()) {
    if (node.expanded()) {
      model_.Collapse(node);
    } else {
      model_.Expand(node);
    }
  }
  treeview::RaiseEvent(events_.MouseUp, host::vbLeftButton, 0, 0.0f, 0.0f);
}

void SimTreeView::UserKeyUp(int32_t keyCode, int32_t shift) {
  treeview::RaiseEvent(events_.KeyUp, keyCode, shift);
}

// The key goes down (the tree moves), then up (KeyUp), as the Win32 tree view handles
// WM_KEYDOWN before WM_KEYUP.
void SimTreeView::UserPressKey(int32_t keyCode, int32_t shift) {
  Navigate(keyCode);
  UserKeyUp(keyCode, shift);
}

std::vector<SimNode*> SimTreeView::ShownNodes() const {
  std::vector<SimNode*> shown;
  std::vector<SimNode*> pending;
  const auto push = [&pending](treeview::NodeList<SimNode> level) {
    for (std::size_t i = level.size(); i-- > 0;) pending.push_back(level[i].get());
  };
  push(roots());
  while (!pending.empty()) {
    SimNode* node = pending.back();
    pending.pop_back();
    shown.push_back(node);
    if (node->expanded()) push(node->children());
  }
  return shown;
}

// 16 pixels an item, the height of a 16-pixel image; 15 twips a pixel, as the simulated screen.
std::size_t SimTreeView::PageSize() const {
  constexpr float kItemTwips = 16 * 15;
  return std::max<std::size_t>(1, static_cast<std::size_t>(height_ / kItemTwips));
}

void SimTreeView::Navigate(int32_t keyCode) {
  const std::vector<SimNode*> shown = ShownNodes();
  if (shown.empty()) return;
  SimNode* current = selected();
  const auto at = std::find(shown.begin(), shown.end(), current);
  if (at == shown.end()) {
    // Nothing selected: the first key that moves selects the first node.
    if (keyCode >= host::vbKeyPageUp && keyCode <= host::vbKeyDown) model_.Select(shown.front());
    return;
  }
  const auto index = static_cast<std::size_t>(at - shown.begin());
  const std::size_t last = shown.size() - 1;
  // A page down moves from the top of the page to its bottom: one item fewer than a page.
  const std::size_t page = std::max<std::size_t>(1, PageSize() - 1);
  const std::shared_ptr<SimNode> keep = current->self();
  switch (keyCode) {
    case host::vbKeyUp:
      if (index > 0) model_.Select(shown[index - 1]);
      break;
    case host::vbKeyDown:
      if (index < last) model_.Select(shown[index + 1]);
      break;
    case host::vbKeyHome:
      model_.Select(shown.front());
      break;
    case host::vbKeyEnd:
      model_.Select(shown.back());
      break;
    case host::vbKeyPageUp:
      model_.Select(shown[index > page ? index - page : 0]);
      break;
    case host::vbKeyPageDown:
      model_.Select(shown[std::min(last, index + page)]);
      break;
    case host::vbKeyLeft:
      if (current->expanded() && !current->children().empty()) {
        model_.Collapse(*current);
      } else if (current->parent() != nullptr) {
        model_.Select(current->parent());
      }
      break;
    case host::vbKeyRight:
      if (current->children().empty()) break;
      if (!current->expanded()) {
        model_.Expand(*current);
      } else {
        model_.Select(current->children()[0].get());
      }
      break;
    default:
      break;
  }
}

void SimTreeView::UserExpand(std::string_view key) {
  SimNode& node = ShownNode(key);
  if (!node.children().empty()) model_.Expand(node);
}

void SimTreeView::UserCollapse(std::string_view key) {
  SimNode& node = ShownNode(key);
  if (!node.children().empty()) model_.Collapse(node);
}

void SimTreeView::UserClickEmpty() {
  EmptyClickSequence(host::vbLeftButton);
}

void SimTreeView::UserRightClickEmpty() {
  EmptyClickSequence(host::vbRightButton);
}

void SimTreeView::EmptyClickSequence(int32_t button) {
  treeview::RaiseEvent(events_.MouseDown, button, 0, 0.0f, 0.0f);
  treeview::RaiseEvent(events_.MouseUp, button, 0, 0.0f, 0.0f);
  treeview::RaiseEvent(events_.Click);
}

}  // namespace trevlin::sim
