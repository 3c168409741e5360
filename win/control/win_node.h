// A node of the Win32 tree view: the control's node, with the item it has in the window.
#pragma once

#include <memory>

#include "treeview/control_node.h"
#include "win/windows_api.h"

namespace trevlin::win {

// The members are treeview::ControlNode's; the tree view mirrors the model's notices into its
// window, and scrolls a node that EnsureVisible reached into view.
class WinNode : public treeview::ControlNode {
 public:
  WinNode() : ControlNode(nullptr) {}

  std::shared_ptr<WinNode> self() { return std::static_pointer_cast<WinNode>(shared_from_this()); }
  // The item in the tree view's window; nullptr while it has none.
  HTREEITEM item = nullptr;
};

using treeview::AsNode;

}  // namespace trevlin::win
