// A level of the model's tree seen as the control's own node type: a view that hands out each
// node as a shared pointer to N.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "treeview/tree_node.h"

namespace trevlin::treeview {

// N derives from TreeNode, and every node of the tree is an N (the control's hooks make them).
// The view reads the level it was made from; it is valid until that level changes.
template <class N>
class NodeList {
  using Level = std::vector<std::shared_ptr<TreeNode>>;

 public:
  class iterator {
   public:
    using iterator_concept = std::bidirectional_iterator_tag;
    using iterator_category = std::input_iterator_tag;  // each node is handed out as a value
    using value_type = std::shared_ptr<N>;
    using difference_type = std::ptrdiff_t;
    using reference = std::shared_ptr<N>;

    iterator() = default;
    explicit iterator(Level::const_iterator at) : at_(at) {}

    std::shared_ptr<N> operator*() const { return std::static_pointer_cast<N>(*at_); }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    iterator operator++(int) { return iterator(at_++); }
    iterator& operator--() {
      --at_;
      return *this;
    }
    iterator operator--(int) { return iterator(at_--); }
    friend bool operator==(const iterator&, const iterator&) = default;

   private:
    Level::const_iterator at_;
  };
  using reverse_iterator = std::reverse_iterator<iterator>;

  explicit NodeList(const Level& level) : level_(&level) {}

  iterator begin() const { return iterator(level_->begin()); }
  iterator end() const { return iterator(level_->end()); }
  reverse_iterator rbegin() const { return reverse_iterator(end()); }
  reverse_iterator rend() const { return reverse_iterator(begin()); }
  std::size_t size() const { return level_->size(); }
  bool empty() const { return level_->empty(); }
  std::shared_ptr<N> operator[](std::size_t i) const {
    return std::static_pointer_cast<N>((*level_)[i]);
  }
  std::shared_ptr<N> front() const { return (*this)[0]; }
  std::shared_ptr<N> back() const { return (*this)[size() - 1]; }

 private:
  const Level* level_;
};

}  // namespace trevlin::treeview
