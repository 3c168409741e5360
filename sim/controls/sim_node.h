// A node of the simulated tree view: the model's node, handed out as the control's Node.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/tree_view.h"
#include "sim/faults/fault_injector.h"
#include "treeview/node_list.h"
#include "treeview/tree_model.h"
#include "treeview/tree_node.h"

namespace trevlin::sim {

// Each member checks its injected fault, then that the node is still in its tree, then leaves the
// work to the model. A node removed from its tree keeps answering its holders, every member with
// 35605.
class SimNode : public host::Node, public treeview::TreeNode {
 public:
  explicit SimNode(FaultInjector& faults) : faults_(faults) {}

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
  void EnsureVisible() override;

  // The state, for the simulation and its tests, without faults and without error once removed
  // (the model's node has the rest: key(), text(), expanded(), selected(), depth() ...).
  std::shared_ptr<SimNode> self() { return std::static_pointer_cast<SimNode>(shared_from_this()); }
  // Nothing at the root level and once removed.
  SimNode* parent() const { return static_cast<SimNode*>(TreeNode::parent()); }
  treeview::NodeList<SimNode> children() const {
    return treeview::NodeList<SimNode>(TreeNode::children());
  }

 private:
  // The injected fault first, then the check that the node is still in its tree.
  treeview::TreeModel& Enter(std::string_view member) const;

  FaultInjector& faults_;
};

// The node of the model as the simulated control's node, or nothing.
inline Ref<host::Node> AsNode(treeview::TreeNode* node) {
  return node ? Ref<host::Node>(static_cast<SimNode*>(node)->self()) : nullptr;
}

}  // namespace trevlin::sim
