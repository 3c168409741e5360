// The tree view's model: the nodes with a key index and their order of adding beside them, and
// the control's rules for adding, placing, sorting, removing, selecting and expanding.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text.h"
#include "treeview/key_index.h"
#include "treeview/node_order.h"
#include "treeview/tree_hooks.h"
#include "treeview/tree_node.h"

namespace trevlin::treeview {

// Keys are unique across the whole tree and compared without regard to case; an empty key means
// no key. Index is the position in the order of adding, closed up when nodes are removed. Each
// rule raises the error a user of the control knows, with the control's object as its source.
// The control raises its own events, and checks a removed node (TreeNode::attached) before it
// asks the model about it.
class TreeModel {
 public:
  // The hooks must outlive the model.
  explicit TreeModel(TreeHooks& hooks);
  // Every node is detached, without notices: the control is going.
  ~TreeModel();
  TreeModel(const TreeModel&) = delete;
  TreeModel& operator=(const TreeModel&) = delete;

  // The control that holds the model.
  TreeHooks& hooks() const { return hooks_; }

  // ---- Lookups ----
  int32_t count() const { return order_.Count(); }
  // Nothing for a key not in the tree, and for the empty key.
  TreeNode* Find(std::string_view key) const;
  // A key not in the tree raises 35601.
  TreeNode& Item(std::string_view key) const;
  // From 1.
  int32_t IndexOf(const TreeNode& node) const { return order_.PositionOf(node); }
  // Outside 1 to count raises 35600.
  TreeNode& At(int32_t index) const;
  const std::vector<std::shared_ptr<TreeNode>>& roots() const { return root_.children_; }
  TreeNode* selected() const { return selected_; }
  // Whether the root level is sorted.
  bool sorted() const { return root_.sorted_; }
  // True when every ancestor is expanded.
  bool Shown(const TreeNode& node) const;

  // ---- Nodes ----
  // A node placed by relationship (host's tvwFirst to tvwChild) to relative; with no relative it
  // goes last at the root level whatever the relationship. On a sorted level it goes to its place
  // by text, after equal texts, whatever the relationship. A relationship outside 0 to 4 raises
  // 5; a relative that is not a node of this tree (nullptr stands for one the control cannot take
  // as its own) raises 35601; a key already in the tree 35602; an image that the image check
  // refuses 35601. A refused node leaves no trace.
  TreeNode& Add(std::optional<TreeNode*> relative, int32_t relationship, std::string_view key,
                std::string_view text, std::string_view image);
  // The node with its whole subtree, iteratively so that no depth exhausts the stack. A
  // selection inside it leaves nothing selected.
  void Remove(TreeNode& node);
  void Clear();

  // ---- A node's properties ----
  // The node keeps its place: a sorted level is not sorted again.
  void SetText(TreeNode& node, std::string_view text);
  void SetTag(TreeNode& node, std::string_view tag);
  void SetBold(TreeNode& node, bool bold);
  // An image that the image check refuses raises 35601 and changes nothing.
  void SetExpandedImage(TreeNode& node, std::string_view image);
  // True sorts the level at once by text (CompareIgnoreCase, stably), even when it was sorted, and
  // keeps nodes added there later in place. The root level for nothing.
  void SetSorted(TreeNode* level, bool sorted);

  // ---- Selection and expansion ----
  // Moves the selection, with no reveal: a click on a shown node.
  void Select(TreeNode* node);
  // True reveals the node as EnsureVisible does, then selects it unless an Expand handler removed
  // it; false clears the selection only on the selected node.
  void SetSelected(TreeNode& node, bool selected);
  // Asks the hooks to raise Expand first, then expands unless the handler removed the node or
  // failed. An Expand handler that expands the same node raises no second event.
  void Expand(TreeNode& node);
  // Raises nothing; a selection inside the node moves to the node.
  void Collapse(TreeNode& node);
  // Expands the collapsed ancestors, the outermost first; stops when the node is removed.
  void EnsureVisible(TreeNode& node);

  // ---- Images ----
  // Which image keys exist; without a check every image is taken.
  void SetImageCheck(std::function<bool(std::string_view image)> check);
  void CheckImage(std::string_view image) const;

 private:
  void Insert(TreeNode& parent, std::size_t position, std::shared_ptr<TreeNode> node);
  void Renumber(TreeNode& parent, std::size_t from);
  void Detach(std::vector<std::shared_ptr<TreeNode>> work, bool index);

  TreeHooks& hooks_;
  TreeNode root_;  // hidden: its children are the root level
  KeyIndex keys_;
  NodeOrder order_;
  TreeNode* selected_ = nullptr;
  std::function<bool(std::string_view)> imageCheck_;
};

}  // namespace trevlin::treeview
