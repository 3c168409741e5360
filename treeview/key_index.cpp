// Linear probing over a power-of-2 table, grown or cleaned of erased slots when three quarters
// are taken.
#include "treeview/key_index.h"

#include "runtime/text.h"
#include "treeview/tree_node.h"

namespace trevlin::treeview {

namespace {
constexpr std::size_t kMinSlots = 16;
}

std::size_t KeyIndex::Hash(std::string_view key) {
  return HashIgnoreCase(key);
}

TreeNode* KeyIndex::Find(std::string_view key, std::size_t hash) const {
  if (slots_.empty()) return nullptr;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.node == nullptr && !slot.erased) return nullptr;
    if (slot.node != nullptr && slot.hash == hash && EqualsIgnoreCase(slot.node->key(), key)) {
      return slot.node;
    }
  }
}

void KeyIndex::Insert(TreeNode& node, std::size_t hash) {
  if ((used_ + 1) * 4 > slots_.size() * 3) Rebuild(live_ + 1);
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].node != nullptr || slots_[i].erased) i = (i + 1) & mask;
  slots_[i] = {hash, &node, false};
  ++live_;
  ++used_;
}

void KeyIndex::Erase(const TreeNode& node) {
  if (slots_.empty()) return;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Hash(node.key()) & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.node == nullptr && !slot.erased) return;
    if (slot.node == &node) {
      slot = {0, nullptr, true};
      --live_;
      return;
    }
  }
}

void KeyIndex::Clear() {
  slots_.clear();
  live_ = 0;
  used_ = 0;
}

void KeyIndex::Rebuild(std::size_t live) {
  std::size_t size = kMinSlots;
  while (size < live * 2) size *= 2;
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(size, Slot{});
  used_ = 0;
  live_ = 0;
  const std::size_t mask = size - 1;
  for (const Slot& slot : old) {
    if (slot.node == nullptr) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].node != nullptr) i = (i + 1) & mask;
    slots_[i] = slot;
    ++live_;
    ++used_;
  }
}

}  // namespace trevlin::treeview
