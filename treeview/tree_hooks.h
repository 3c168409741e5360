// What the tree view's model asks of the control that holds it, and what it tells the control
// after each change.
#pragma once

#include <memory>

#include "treeview/tree_node.h"

namespace trevlin::treeview {

// The properties of a node whose change the control shows.
enum class NodeChange { kText, kBold, kExpandedImage };

// The simulated control needs only NewNode and Expanding; the Win32 control mirrors every notice
// into its real tree view, so it never works the rules out again. Notices come after the model
// changed, and only for real changes.
class TreeHooks {
 public:
  virtual ~TreeHooks() = default;

  // The control's own node object, blank: the model gives it its key, text, image and place.
  virtual std::shared_ptr<TreeNode> NewNode() = 0;
  // The collapsed node is about to expand: the control raises its Expand event. An error leaves
  // the node collapsed and reaches the model's caller; the handler may remove the node.
  virtual void Expanding(TreeNode& node) = 0;

  // The node was added at node.parent() (nothing: the root level), at node.position().
  virtual void Added(TreeNode& /*node*/) {}
  // The node, with its whole subtree, has left the tree; it is detached, and its children with
  // it. Its former parent: nothing for the root level.
  virtual void Removed(TreeNode& /*node*/, TreeNode* /*parent*/) {}
  // Every node has left the tree.
  virtual void Cleared() {}
  // The children of parent (nothing: the root level) were sorted into their new order.
  virtual void Reordered(TreeNode* /*parent*/) {}
  virtual void Changed(TreeNode& /*node*/, NodeChange /*change*/) {}
  // node.expanded() is the new state.
  virtual void ExpandedChanged(TreeNode& /*node*/) {}
  // The selection moved to node; nothing when no node is selected any more.
  virtual void SelectionChanged(TreeNode* /*node*/) {}
  // EnsureVisible expanded the node's ancestors: the control scrolls it into view.
  virtual void MadeVisible(TreeNode& /*node*/) {}
};

}  // namespace trevlin::treeview
