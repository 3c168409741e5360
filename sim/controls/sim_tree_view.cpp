// The simulated tree view's model: adding, placing, sorting, removing, selecting and expanding
// nodes, and the members of the control and of its Nodes.
#include "sim/controls/sim_tree_view.h"
#include "sim/controls/raise_event.h"

#include <algorithm>
#include <utility>

#include "runtime/error.h"
#include "sim/controls/sim_image_list.h"

namespace trevlin::sim {

namespace {

bool TextBefore(const std::shared_ptr<SimNode>& a, const std::shared_ptr<SimNode>& b) {
  return CompareIgnoreCase(a->text(), b->text()) < 0;
}

}  // namespace

// ---- Nodes ----

SimTreeView& SimNodes::Enter(std::string_view member) const {
  faults_.Check("Nodes", member);
  if (!tree_) Raise(kControlDeleted, "Nodes", "Control has been deleted");
  return *tree_;
}

int32_t SimNodes::Count() {
  return Enter("Count").order_.Count();
}

Ref<host::Node> SimNodes::Add(const Ref<host::Node>& relative, int32_t relationship,
                              std::string_view key, std::string_view text, std::string_view image) {
  return Enter("Add").AddNode(relative, relationship, key, text, image);
}

Ref<host::Node> SimNodes::Item(std::string_view key) {
  SimNode* node = Enter("Item").Find(key);
  if (!node) Raise(err::kElementNotFound, "Nodes");
  return Ref<host::Node>(node->shared_from_this());
}

void SimNodes::Remove(int32_t index) {
  SimTreeView& tree = Enter("Remove");
  SimNode* node = tree.order_.At(index);
  if (!node) Raise(err::kIndexOutOfBounds, "Nodes");
  tree.RemoveNode(*node);
}

void SimNodes::Clear() {
  Enter("Clear").ClearNodes();
}

// ---- The control ----

SimTreeView::SimTreeView(FaultInjector& faults, host::WindowHandle hwnd)
    : faults_(faults),
      hwnd_(hwnd),
      nodes_(std::make_shared<SimNodes>(faults, this)),
      root_(std::make_shared<SimNode>(faults, this, "", "", "")) {}

SimTreeView::~SimTreeView() {
  ClearNodes();
  nodes_->tree_ = nullptr;
  root_->tree_ = nullptr;
}

Ref<host::Nodes> SimTreeView::Nodes() {
  Enter("Nodes");
  return Ref<host::Nodes>(nodes_);
}

Ref<host::Node> SimTreeView::SelectedItem() {
  Enter("SelectedItem");
  return selected_ ? Ref<host::Node>(selected_->shared_from_this()) : nullptr;
}

bool SimTreeView::Sorted() {
  Enter("Sorted");
  return root_->sorted_;
}

void SimTreeView::SetSorted(bool sorted) {
  Enter("Sorted");
  root_->sorted_ = sorted;
  if (sorted) SortChildren(*root_);
}

float SimTreeView::Indentation() {
  Enter("Indentation");
  return indentation_;
}

void SimTreeView::SetIndentation(float indentation) {
  Enter("Indentation");
  if (indentation < 0) Raise(err::kInvalidPropertyValue, "TreeView");
  indentation_ = indentation;
}

void SimTreeView::SetImageList(const Ref<host::ImageList>& imageList) {
  Enter("ImageList");
  imageList_ = imageList;
}

host::WindowHandle SimTreeView::hWnd() {
  Enter("hWnd");
  return hwnd_;
}

float SimTreeView::Left() {
  Enter("Left");
  return left_;
}

float SimTreeView::Top() {
  Enter("Top");
  return top_;
}

void SimTreeView::SetWidth(float width) {
  Enter("Width");
  if (width < 0) Raise(err::kInvalidPropertyValue, "TreeView");
  width_ = width;
}

void SimTreeView::SetHeight(float height) {
  Enter("Height");
  if (height < 0) Raise(err::kInvalidPropertyValue, "TreeView");
  height_ = height;
}

void SimTreeView::SetEvents(host::TreeViewEvents events) {
  Enter("Events");
  events_ = std::move(events);
}

// ---- The model ----

SimNode* SimTreeView::Find(std::string_view key) const {
  const auto found = keys_.find(key);
  return found == keys_.end() ? nullptr : found->second;
}

// Images are checked only once an image list is set, and only against a simulated one.
void SimTreeView::CheckImage(std::string_view image) const {
  if (image.empty()) return;
  const Ref<SimImageList> list = RefCast<SimImageList>(imageList_);
  if (list && !list->Contains(image)) {
    Raise(err::kElementNotFound, "TreeView", "No image \"" + std::string(image) + "\" in the list");
  }
}

Ref<host::Node> SimTreeView::AddNode(const Ref<host::Node>& relative, int32_t relationship,
                                     std::string_view key, std::string_view text,
                                     std::string_view image) {
  if (relationship < host::tvwFirst || relationship > host::tvwChild) {
    Raise(err::kInvalidCall, "Nodes");
  }
  SimNode* anchor = nullptr;
  if (relative) {
    const Ref<SimNode> simRelative = RefCast<SimNode>(relative);
    anchor = simRelative.get();
    if (!anchor || anchor->tree_ != this) Raise(err::kElementNotFound, "Nodes");
  }
  if (!key.empty() && keys_.contains(key)) Raise(err::kKeyNotUnique, "Nodes");
  CheckImage(image);

  // With no relative the node goes last at the root level, whatever the relationship.
  SimNode* parent = root_.get();
  std::size_t position = root_->children_.size();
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
  auto node = std::make_shared<SimNode>(faults_, this, std::string(key), std::string(text),
                                        std::string(image));
  if (parent->sorted_) {
    position = static_cast<std::size_t>(
        std::upper_bound(parent->children_.begin(), parent->children_.end(), node, TextBefore) -
        parent->children_.begin());
  }
  if (!key.empty()) keys_.emplace(std::string(key), node.get());
  order_.Append(*node);
  Insert(*parent, position, node);
  return Ref<host::Node>(std::move(node));
}

void SimTreeView::Insert(SimNode& parent, std::size_t position, std::shared_ptr<SimNode> node) {
  node->parent_ = &parent;
  auto& siblings = parent.children_;
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(position), std::move(node));
  for (std::size_t i = position; i < siblings.size(); ++i) siblings[i]->position_ = i;
}

void SimTreeView::SortChildren(SimNode& parent) {
  auto& children = parent.children_;
  std::stable_sort(children.begin(), children.end(), TextBefore);
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->position_ = i;
}

// The subtree leaves the tree iteratively, so a deep one cannot exhaust the stack; a selection
// inside it leaves nothing selected.
void SimTreeView::RemoveNode(SimNode& node) {
  auto& siblings = node.parent_->children_;
  std::shared_ptr<SimNode> top = std::move(siblings[node.position_]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(node.position_));
  for (std::size_t i = node.position_; i < siblings.size(); ++i) siblings[i]->position_ = i;

  std::vector<std::shared_ptr<SimNode>> work{std::move(top)};
  while (!work.empty()) {
    std::shared_ptr<SimNode> gone = std::move(work.back());
    work.pop_back();
    if (selected_ == gone.get()) selected_ = nullptr;
    if (!gone->key_.empty()) keys_.erase(keys_.find(gone->key_));
    order_.Erase(*gone);
    gone->tree_ = nullptr;
    gone->parent_ = nullptr;
    for (auto& child : gone->children_) work.push_back(std::move(child));
    gone->children_.clear();
  }
}

void SimTreeView::ClearNodes() {
  std::vector<std::shared_ptr<SimNode>> work = std::move(root_->children_);
  root_->children_.clear();
  while (!work.empty()) {
    std::shared_ptr<SimNode> gone = std::move(work.back());
    work.pop_back();
    gone->tree_ = nullptr;
    gone->parent_ = nullptr;
    for (auto& child : gone->children_) work.push_back(std::move(child));
    gone->children_.clear();
  }
  keys_.clear();
  order_.Clear();
  selected_ = nullptr;
}

void SimTreeView::Select(SimNode* node) {
  selected_ = node;
}

void SimTreeView::ExpandNode(SimNode& node) {
  if (node.expanded_) return;
  if (!node.expanding_) {
    const std::shared_ptr<SimNode> keep = node.shared_from_this();
    node.expanding_ = true;
    struct Done {
      SimNode& node;
      ~Done() { node.expanding_ = false; }
    } done{node};
    RaiseEvent(events_.Expand, Ref<host::Node>(keep));
  }
  if (node.attached()) node.expanded_ = true;
}

void SimTreeView::CollapseNode(SimNode& node) {
  node.expanded_ = false;
  for (const SimNode* up = selected_ ? selected_->parent() : nullptr; up; up = up->parent()) {
    if (up == &node) {
      selected_ = &node;
      break;
    }
  }
}

void SimTreeView::Reveal(SimNode& node) {
  std::vector<std::shared_ptr<SimNode>> closed;
  for (SimNode* up = node.parent(); up; up = up->parent()) {
    if (!up->expanded_) closed.push_back(up->shared_from_this());
  }
  for (auto it = closed.rbegin(); it != closed.rend() && node.attached(); ++it) {
    if ((*it)->attached()) ExpandNode(**it);
  }
}

bool SimTreeView::Shown(const SimNode& node) const {
  for (const SimNode* up = node.parent(); up; up = up->parent()) {
    if (!up->expanded_) return false;
  }
  return true;
}

}  // namespace trevlin::sim
