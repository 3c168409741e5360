// A node of the simulated tree view: the control's node, with the typed walks the simulation and
// its tests use.
#pragma once

#include <memory>

#include "sim/faults/fault_injector.h"
#include "treeview/control_node.h"
#include "treeview/node_list.h"

namespace trevlin::sim {

// Each member checks its injected fault first (treeview::ControlNode).
class SimNode : public treeview::ControlNode {
 public:
  explicit SimNode(FaultInjector& faults) : ControlNode(&faults) {}

  // The state, for the simulation and its tests, without faults and without error once removed
  // (the model's node has the rest: key(), text(), expanded(), selected(), depth() ...).
  std::shared_ptr<SimNode> self() { return std::static_pointer_cast<SimNode>(shared_from_this()); }
  // Nothing at the root level and once removed.
  SimNode* parent() const { return static_cast<SimNode*>(TreeNode::parent()); }
  treeview::NodeList<SimNode> children() const {
    return treeview::NodeList<SimNode>(TreeNode::children());
  }
};

using treeview::AsNode;

}  // namespace trevlin::sim
