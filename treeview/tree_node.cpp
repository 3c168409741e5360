// Where a node of the model stands: selected or not, its parent, its next sibling, its depth.
#include "treeview/tree_node.h"

#include "treeview/tree_model.h"

namespace trevlin::treeview {

bool TreeNode::selected() const {
  return tree_ && tree_->selected() == this;
}

// The hidden root is the one node without a parent of its own, so a node whose parent has none
// stands at the root level.
TreeNode* TreeNode::parent() const {
  return parent_ && parent_->parent_ ? parent_ : nullptr;
}

TreeNode* TreeNode::next() const {
  if (!parent_) return nullptr;
  const auto& siblings = parent_->children_;
  return position_ + 1 < siblings.size() ? siblings[position_ + 1].get() : nullptr;
}

int TreeNode::depth() const {
  int depth = 0;
  for (const TreeNode* up = parent(); up; up = up->parent()) ++depth;
  return depth;
}

}  // namespace trevlin::treeview
