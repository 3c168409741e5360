// Navigation from the tree: the toolbar for a node, and moving the editor to the selected node.
#pragma once

#include <cstdint>

#include "base/m_global.h"
#include "tree/explorer_state.h"

namespace trevlin::sync {

class Navigation {
 public:
  Navigation(base::mGlobal& global, tree::ExplorerState& state) : g_(global), state_(state) {}

  // The tree's NodeClick handler: UpdateButtons.
  void tvProject_NodeClick(const Ref<host::Node>& Node);
  // Enables the toolbar's buttons that the node allows, and disables the others; the tracking
  // tick ends with it for the selected node. A failure is reported as NodeClick's.
  void UpdateButtons(const Ref<host::Node>& node);
  // Moves the editor to the selected node: a procedure's line, a component's code pane, a
  // project made active. Tracking stops meanwhile.
  void tvProject_DblClick();
  // Enter goes to the node on release.
  void tvProject_KeyUp(int32_t KeyCode, int32_t Shift);

 private:
  void PositionSet(const Ref<host::Node>& node, bool fActivate);

  base::mGlobal& g_;
  tree::ExplorerState& state_;
};

}  // namespace trevlin::sync
