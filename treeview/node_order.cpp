// The Fenwick tree behind the positions of the nodes.
#include "treeview/node_order.h"

#include "treeview/tree_node.h"

namespace trevlin::treeview {

namespace {
constexpr std::size_t kMinCapacity = 16;
}

void NodeOrder::Append(TreeNode& node) {
  if (items_.size() == Capacity()) {
    const std::size_t capacity = Capacity() == 0 ? kMinCapacity : Capacity();
    // Grow only when compacting would not free a quarter of the slots.
    const bool full = static_cast<std::size_t>(live_) * 4 >= capacity * 3;
    Rebuild(full ? capacity * 2 : capacity);
  }
  node.slot_ = items_.size();
  items_.push_back(&node);
  Add(node.slot_, 1);
  ++live_;
}

void NodeOrder::Erase(TreeNode& node) {
  items_[node.slot_] = nullptr;
  Add(node.slot_, -1);
  --live_;
}

void NodeOrder::Clear() {
  items_.clear();
  sums_.clear();
  live_ = 0;
}

int32_t NodeOrder::PositionOf(const TreeNode& node) const {
  int32_t sum = 0;
  for (std::size_t i = node.slot_ + 1; i > 0; i -= i & (~i + 1)) sum += sums_[i];
  return sum;
}

TreeNode* NodeOrder::At(int32_t position) const {
  if (position < 1 || position > live_) return nullptr;
  std::size_t at = 0;
  int32_t left = position;
  for (std::size_t step = Capacity(); step > 0; step >>= 1) {
    if (at + step <= Capacity() && sums_[at + step] < left) {
      at += step;
      left -= sums_[at];
    }
  }
  return items_[at];
}

void NodeOrder::Add(std::size_t slot, int32_t delta) {
  for (std::size_t i = slot + 1; i <= Capacity(); i += i & (~i + 1)) sums_[i] += delta;
}

void NodeOrder::Rebuild(std::size_t capacity) {
  std::erase(items_, nullptr);
  for (std::size_t slot = 0; slot < items_.size(); ++slot) items_[slot]->slot_ = slot;
  sums_.assign(capacity + 1, 0);
  for (std::size_t i = 1; i <= capacity; ++i) {
    if (i <= items_.size()) sums_[i] += 1;
    const std::size_t up = i + (i & (~i + 1));
    if (up <= capacity) sums_[up] += sums_[i];
  }
}

}  // namespace trevlin::treeview
