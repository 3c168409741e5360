// The tree view's model: adding, placing, sorting, removing, selecting and expanding nodes.
#include "treeview/tree_model.h"

#include <algorithm>
#include <utility>

#include "host/tree_view.h"
#include "runtime/error.h"
#include "treeview/tree_errors.h"

namespace trevlin::treeview {

namespace {

bool TextBefore(const std::shared_ptr<TreeNode>& a, const std::shared_ptr<TreeNode>& b) {
  return CompareIgnoreCase(a->text(), b->text()) < 0;
}

}  // namespace

TreeModel::TreeModel(TreeHooks& hooks) : hooks_(hooks) {}

TreeModel::~TreeModel() {
  Detach(std::move(root_.children_), false);
}

// ---- Lookups ----

TreeNode* TreeModel::Find(std::string_view key) const {
  return key.empty() ? nullptr : keys_.Find(key, KeyIndex::Hash(key));
}

TreeNode& TreeModel::Item(std::string_view key) const {
  TreeNode* node = Find(key);
  if (!node) Raise(err::kElementNotFound, kNodesSource);
  return *node;
}

TreeNode& TreeModel::At(int32_t index) const {
  TreeNode* node = order_.At(index);
  if (!node) Raise(err::kIndexOutOfBounds, kNodesSource);
  return *node;
}

bool TreeModel::Shown(const TreeNode& node) const {
  for (const TreeNode* up = node.parent(); up; up = up->parent()) {
    if (!up->expanded_) return false;
  }
  return true;
}

// ---- Nodes ----

TreeNode& TreeModel::Add(std::optional<TreeNode*> relative, int32_t relationship,
                         std::string_view key, std::string_view text, std::string_view image) {
  if (relationship < host::tvwFirst || relationship > host::tvwChild) {
    Raise(err::kInvalidCall, kNodesSource);
  }
  TreeNode* anchor = nullptr;
  if (relative) {
    anchor = *relative;
    if (!anchor || anchor->tree_ != this) Raise(err::kElementNotFound, kNodesSource);
  }
  // Hashed once, for the check and the index.
  const std::size_t hash = key.empty() ? 0 : KeyIndex::Hash(key);
  if (!key.empty() && keys_.Find(key, hash) != nullptr) Raise(err::kKeyNotUnique, kNodesSource);
  CheckImage(image);

  TreeNode* parent = &root_;
  std::size_t position = root_.children_.size();
  if (anchor) {
    parent = relationship == host::tvwChild ? anchor : anchor->parent_;
    switch (relationship) {
      case host::tvwFirst:
        position = 0;
        break;
      case host::tvwNext:
        position = anchor->position_ + 1;
        break;
      case host::tvwPrevious:
        position = anchor->position_;
        break;
      default:
        position = parent->children_.size();
        break;
    }
  }
  std::shared_ptr<TreeNode> node = hooks_.NewNode();
  node->key_ = key;
  node->text_ = text;
  node->image_ = image;
  node->tree_ = this;
  if (parent->sorted_) {
    const auto& siblings = parent->children_;
    position = static_cast<std::size_t>(
        std::upper_bound(siblings.begin(), siblings.end(), node, TextBefore) - siblings.begin());
  }
  if (!key.empty()) keys_.Insert(*node, hash);
  order_.Append(*node);
  TreeNode& added = *node;
  Insert(*parent, position, std::move(node));
  hooks_.Added(added);
  return added;
}

void TreeModel::Insert(TreeNode& parent, std::size_t position, std::shared_ptr<TreeNode> node) {
  node->parent_ = &parent;
  auto& siblings = parent.children_;
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(position), std::move(node));
  Renumber(parent, position);
}

void TreeModel::Renumber(TreeNode& parent, std::size_t from) {
  auto& children = parent.children_;
  for (std::size_t i = from; i < children.size(); ++i) children[i]->position_ = i;
}

void TreeModel::Remove(TreeNode& node) {
  TreeNode* const parent = node.parent_;
  auto& siblings = parent->children_;
  std::shared_ptr<TreeNode> top = std::move(siblings[node.position_]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(node.position_));
  Renumber(*parent, node.position_);

  TreeNode* const selectedBefore = selected_;
  Detach({top}, true);
  hooks_.Removed(*top, parent == &root_ ? nullptr : parent);
  if (selected_ != selectedBefore) hooks_.SelectionChanged(nullptr);
}

void TreeModel::Clear() {
  Detach(std::move(root_.children_), false);
  root_.children_.clear();
  keys_.Clear();
  order_.Clear();
  selected_ = nullptr;
  hooks_.Cleared();
}

// Takes the nodes and their subtrees out of the tree, one by one without recursion: with index,
// out of the key index and the order of adding too (Clear empties those at once).
void TreeModel::Detach(std::vector<std::shared_ptr<TreeNode>> work, bool index) {
  while (!work.empty()) {
    std::shared_ptr<TreeNode> gone = std::move(work.back());
    work.pop_back();
    if (selected_ == gone.get()) selected_ = nullptr;
    if (index) {
      if (!gone->key_.empty()) keys_.Erase(*gone);
      order_.Erase(*gone);
    }
    gone->tree_ = nullptr;
    gone->parent_ = nullptr;
    for (auto& child : gone->children_) work.push_back(std::move(child));
    gone->children_.clear();
  }
}

// ---- A node's properties ----

void TreeModel::SetText(TreeNode& node, std::string_view text) {
  if (node.text_ == text) return;
  node.text_ = text;
  hooks_.Changed(node, NodeChange::kText);
}

void TreeModel::SetTag(TreeNode& node, std::string_view tag) {
  node.tag_ = tag;
}

void TreeModel::SetBold(TreeNode& node, bool bold) {
  if (node.bold_ == bold) return;
  node.bold_ = bold;
  hooks_.Changed(node, NodeChange::kBold);
}

void TreeModel::SetExpandedImage(TreeNode& node, std::string_view image) {
  CheckImage(image);
  if (node.expandedImage_ == image) return;
  node.expandedImage_ = image;
  hooks_.Changed(node, NodeChange::kExpandedImage);
}

void TreeModel::SetSorted(TreeNode* level, bool sorted) {
  TreeNode& parent = level ? *level : root_;
  parent.sorted_ = sorted;
  if (!sorted) return;
  std::stable_sort(parent.children_.begin(), parent.children_.end(), TextBefore);
  Renumber(parent, 0);
  hooks_.Reordered(level);
}

// ---- Selection and expansion ----

void TreeModel::Select(TreeNode* node) {
  if (selected_ == node) return;
  selected_ = node;
  hooks_.SelectionChanged(node);
}

void TreeModel::SetSelected(TreeNode& node, bool selected) {
  if (selected) {
    const std::shared_ptr<TreeNode> keep = node.shared_from_this();
    EnsureVisible(node);
    if (node.attached()) Select(&node);
  } else if (selected_ == &node) {
    Select(nullptr);
  }
}

void TreeModel::Expand(TreeNode& node) {
  if (node.expanded_) return;
  const std::shared_ptr<TreeNode> keep = node.shared_from_this();
  if (!node.expanding_) {
    node.expanding_ = true;
    struct Done {
      TreeNode& node;
      ~Done() { node.expanding_ = false; }
    } done{node};
    hooks_.Expanding(node);
  }
  if (node.attached() && !node.expanded_) {
    node.expanded_ = true;
    hooks_.ExpandedChanged(node);
  }
}

void TreeModel::Collapse(TreeNode& node) {
  if (node.expanded_) {
    node.expanded_ = false;
    hooks_.ExpandedChanged(node);
  }
  for (const TreeNode* up = selected_ ? selected_->parent() : nullptr; up; up = up->parent()) {
    if (up == &node) {
      Select(&node);
      break;
    }
  }
}

void TreeModel::EnsureVisible(TreeNode& node) {
  std::vector<std::shared_ptr<TreeNode>> closed;
  for (TreeNode* up = node.parent(); up; up = up->parent()) {
    if (!up->expanded_) closed.push_back(up->shared_from_this());
  }
  for (auto it = closed.rbegin(); it != closed.rend() && node.attached(); ++it) {
    if ((*it)->attached()) Expand(**it);
  }
}

// ---- Images ----

void TreeModel::SetImageCheck(std::function<bool(std::string_view)> check) {
  imageCheck_ = std::move(check);
}

void TreeModel::CheckImage(std::string_view image) const {
  if (image.empty() || !imageCheck_ || imageCheck_(image)) return;
  Raise(err::kElementNotFound, kTreeViewSource,
        "No image \"" + std::string(image) + "\" in the list");
}

}  // namespace trevlin::treeview
