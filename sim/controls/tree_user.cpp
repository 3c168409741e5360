// The user's mouse and keyboard on the simulated tree view, with its events in the control's
// order (sim/README.md).
#include <string>

#include "runtime/error.h"
#include "sim/controls/raise_event.h"
#include "sim/controls/sim_tree_view.h"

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
  RaiseEvent(events_.MouseDown, button, 0, 0.0f, 0.0f);
  if (node.attached()) {
    model_.Select(&node);
    RaiseEvent(events_.NodeClick, Ref<host::Node>(keep));
  }
  RaiseEvent(events_.MouseUp, button, 0, 0.0f, 0.0f);
  RaiseEvent(events_.Click);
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
  RaiseEvent(events_.DblClick);
  if (node.attached() && !node.children().empty()) {
    if (node.expanded()) {
      model_.Collapse(node);
    } else {
      model_.Expand(node);
    }
  }
  RaiseEvent(events_.MouseUp, host::vbLeftButton, 0, 0.0f, 0.0f);
}

void SimTreeView::UserKeyUp(int32_t keyCode, int32_t shift) {
  RaiseEvent(events_.KeyUp, keyCode, shift);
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
  RaiseEvent(events_.MouseDown, button, 0, 0.0f, 0.0f);
  RaiseEvent(events_.MouseUp, button, 0, 0.0f, 0.0f);
  RaiseEvent(events_.Click);
}

}  // namespace trevlin::sim
