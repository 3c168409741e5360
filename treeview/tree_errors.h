// The errors of the tree view control that every implementation raises alike: their numbers and
// the sources, named after the control's objects.
#pragma once

#include <cstdint>
#include <string_view>

namespace trevlin::treeview {

// A member of a removed node, or of the Nodes of a destroyed tree.
inline constexpr int32_t kControlDeleted = 35605;

inline constexpr std::string_view kTreeViewSource = "TreeView";
inline constexpr std::string_view kNodesSource = "Nodes";
inline constexpr std::string_view kNodeSource = "Node";

// 35605 "Control has been deleted" from source.
[[noreturn]] void RaiseControlDeleted(std::string_view source);

}  // namespace trevlin::treeview
