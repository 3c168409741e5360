// A node of the tree view's model: its state, its place among its parent's children, its parent.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace trevlin::treeview {

class TreeModel;

// Each implementation of the control derives the node it hands out from TreeNode (the simulated
// one, the Win32 one that keeps its HTREEITEM beside the state), so a node has one identity for
// as long as anyone holds it. Children are owned by their parent; the parent is a raw pointer
// back. The state is read here and changed through the TreeModel, which keeps the rules and tells
// the implementation's hooks.
class TreeNode : public std::enable_shared_from_this<TreeNode> {
 public:
  TreeNode() = default;
  virtual ~TreeNode() = default;
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  const std::string& key() const { return key_; }
  const std::string& text() const { return text_; }
  const std::string& tag() const { return tag_; }
  const std::string& image() const { return image_; }
  const std::string& expandedImage() const { return expandedImage_; }
  bool bold() const { return bold_; }
  bool expanded() const { return expanded_; }
  bool sorted() const { return sorted_; }
  // False once removed, and once the tree is gone.
  bool attached() const { return tree_ != nullptr; }
  // Nothing once detached.
  TreeModel* tree() const { return tree_; }
  bool selected() const;
  // Nothing at the root level and once detached.
  TreeNode* parent() const;
  // The next sibling; nothing after the last one and once detached.
  TreeNode* next() const;
  const std::vector<std::shared_ptr<TreeNode>>& children() const { return children_; }
  // Among the parent's children, from 0.
  std::size_t position() const { return position_; }
  // 0 at the root level.
  int depth() const;

 private:
  friend class TreeModel;
  friend class NodeOrder;

  TreeModel* tree_ = nullptr;
  TreeNode* parent_ = nullptr;  // the model's hidden root for a node at the root level
  std::vector<std::shared_ptr<TreeNode>> children_;
  std::size_t position_ = 0;  // in parent_->children_
  std::size_t slot_ = 0;      // in the model's NodeOrder
  std::string key_, text_, tag_, image_, expandedImage_;
  bool bold_ = false;
  bool expanded_ = false;
  bool sorted_ = false;
  bool expanding_ = false;  // inside its own Expand event
};

}  // namespace trevlin::treeview
