// Taking away a node that could not be finished, so that the tree shows only whole nodes.
#pragma once

#include <string>

#include "tree/explorer_state.h"

namespace trevlin::tree {

// Removes the node of that key and its subtree; when that fails too, the key is kept for change
// detection to remove later. Once the node is gone, its project's record is marked incomplete and
// a component's name leaves it, so change detection adds the component afresh. Never raises.
void RemoveHalfMade(ExplorerState& state, const std::string& key);

// Removes the first node kept for later (or forgets its key when the node is gone already).
// True when there was one, removed or not.
bool RemoveOneHalfMade(ExplorerState& state);

}  // namespace trevlin::tree
