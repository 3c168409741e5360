// The nodes of a tree by key, letter case ignored, in one flat table.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace trevlin::treeview {

class TreeNode;

// Open addressing over slots of (hash, node): a lookup reads one run of adjacent slots and a
// node's key only where the hash matches, instead of a chain of separately allocated entries
// (a cache miss each once the tree has hundreds of thousands of nodes). The key is the node's
// own, which must not change while the node is in the index.
class KeyIndex {
 public:
  static std::size_t Hash(std::string_view key);

  // The node of that key and its hash; nullptr when there is none.
  TreeNode* Find(std::string_view key, std::size_t hash) const;
  // The node, whose key (of that hash) no node in the index has.
  void Insert(TreeNode& node, std::size_t hash);
  void Erase(const TreeNode& node);
  void Clear();

 private:
  struct Slot {
    std::size_t hash = 0;
    TreeNode* node = nullptr;
    bool erased = false;  // a node was here: a lookup goes on past it
  };
  // Twice the room of the nodes there, the slots of erased ones dropped.
  void Rebuild(std::size_t live);

  std::vector<Slot> slots_;  // a power of 2 of them
  std::size_t live_ = 0;
  std::size_t used_ = 0;  // live and erased
};

}  // namespace trevlin::treeview
