// The add-in's tree view in a simulated editor.
#pragma once

#include "sim/controls/sim_tree_view.h"
#include "sim/editor/editor.h"

namespace trevlin::tools {

// The tree view of the tool window made last; nullptr when the editor has no tool window or its
// document has made no tree view.
sim::SimTreeView* ToolWindowTree(const sim::Editor& editor);

}  // namespace trevlin::tools
