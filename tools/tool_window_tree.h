// The add-in's tree view in a simulated editor, and the user opening every node of it.
#pragma once

#include <functional>

#include "sim/controls/sim_tree_view.h"
#include "sim/editor/editor.h"

namespace trevlin::tools {

// The tree view of the tool window made last; nullptr when the editor has no tool window or its
// document has made no tree view.
sim::SimTreeView* ToolWindowTree(const sim::Editor& editor);

// Clicks the expand mark of every collapsed node that has children, from the top down, as a
// user opening the whole tree would: a component's Expand lists its procedures. A node without
// a key cannot be clicked and stays as it is. Calls onExpand with each node after its click. A
// handler's error goes to the caller.
void ExpandEveryNode(sim::SimTreeView& tree,
                     const std::function<void(const sim::SimNode& node)>& onExpand = {});

}  // namespace trevlin::tools
