// A node of a tree view control: the model's node, handed out as the control's Node, written once
// for every implementation of the control.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/tree_view.h"
#include "treeview/member_hook.h"
#include "treeview/tree_model.h"
#include "treeview/tree_node.h"

namespace trevlin::treeview {

// Each member runs the control's member hook (when it has one), then checks that the node is still
// in its tree, then leaves the work to the model, whose notices the control follows. A node
// removed from its tree keeps answering its holders, every member with 35605.
class ControlNode : public host::Node, public TreeNode {
 public:
  // The hook, when given, must outlive the node.
  explicit ControlNode(MemberHook* hook) : hook_(hook) {}

  std::string Key() override;
  std::string Text() override;
  // The node keeps its place: a sorted level is not sorted again.
  void SetText(std::string_view text) override;
  std::string Tag() override;
  void SetTag(std::string_view tag) override;
  int32_t Index() override;
  Ref<host::Node> Parent() override;
  Ref<host::Node> Child() override;
  Ref<host::Node> Next() override;
  int32_t Children() override;
  bool Sorted() override;
  void SetSorted(bool sorted) override;
  bool Expanded() override;
  // Expanding raises Expand before the children show; collapsing moves a selection inside to
  // the node.
  void SetExpanded(bool expanded) override;
  std::string Image() override;
  std::string ExpandedImage() override;
  // An image key that the tree's image list does not hold raises 35601.
  void SetExpandedImage(std::string_view image) override;
  bool Bold() override;
  void SetBold(bool bold) override;
  bool Selected() override;
  // Selecting a node inside collapsed nodes expands them, each raising Expand.
  void SetSelected(bool selected) override;
  // Expands the ancestors, then the control shows the node (TreeHooks::MadeVisible).
  void EnsureVisible() override;

  std::shared_ptr<ControlNode> self() {
    return std::static_pointer_cast<ControlNode>(shared_from_this());
  }

 private:
  // The hook first, then the check that the node is still in its tree.
  TreeModel& Enter(std::string_view member) const;

  MemberHook* hook_;
};

// The node of the model as the control's node, or nothing.
inline Ref<host::Node> AsNode(TreeNode* node) {
  return node ? Ref<host::Node>(static_cast<ControlNode*>(node)->self()) : nullptr;
}

}  // namespace trevlin::treeview
