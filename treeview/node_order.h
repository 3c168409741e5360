// The positions of a tree's nodes in the Nodes collection: the order of their adding, closed up
// when nodes are removed, answered both ways in logarithmic time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace trevlin::treeview {

class TreeNode;

// Each node takes the next slot when added; a Fenwick tree over the slots counts the nodes still
// there, so a node's position is the count up to its slot and the node at a position is found by
// descending the tree. Slots of removed nodes are reclaimed by compacting now and then.
class NodeOrder {
 public:
  void Append(TreeNode& node);
  void Erase(TreeNode& node);
  void Clear();

  int32_t Count() const { return live_; }
  // From 1.
  int32_t PositionOf(const TreeNode& node) const;
  // Nothing outside 1 to Count.
  TreeNode* At(int32_t position) const;

 private:
  std::size_t Capacity() const { return sums_.empty() ? 0 : sums_.size() - 1; }
  void Add(std::size_t slot, int32_t delta);
  // Closes up the slots of removed nodes and rebuilds the sums for capacity slots (a power of 2).
  void Rebuild(std::size_t capacity);

  std::vector<TreeNode*> items_;  // by slot; nullptr once removed
  std::vector<int32_t> sums_;     // the Fenwick tree, indexed from 1
  int32_t live_ = 0;
};

}  // namespace trevlin::treeview
