// The members of a simulated tree node, most of them handed to its tree.
#include "sim/controls/sim_node.h"

#include <utility>

#include "runtime/error.h"
#include "sim/controls/sim_tree_view.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kType = "Node";
}

SimNode::SimNode(FaultInjector& faults, SimTreeView* tree, std::string key, std::string text,
                 std::string image)
    : faults_(faults),
      tree_(tree),
      key_(std::move(key)),
      text_(std::move(text)),
      image_(std::move(image)) {}

SimTreeView& SimNode::Enter(std::string_view member) const {
  faults_.Check(kType, member);
  if (!tree_) Raise(kControlDeleted, kType, "Control has been deleted");
  return *tree_;
}

bool SimNode::selected() const {
  return tree_ && tree_->selected_ == this;
}

SimNode* SimNode::parent() const {
  return parent_ && tree_ && parent_ != tree_->root_.get() ? parent_ : nullptr;
}

int SimNode::depth() const {
  int depth = 0;
  for (const SimNode* up = parent(); up; up = up->parent()) ++depth;
  return depth;
}

std::string SimNode::Key() {
  Enter("Key");
  return key_;
}

std::string SimNode::Text() {
  Enter("Text");
  return text_;
}

void SimNode::SetText(std::string_view text) {
  Enter("Text");
  text_ = text;
}

std::string SimNode::Tag() {
  Enter("Tag");
  return tag_;
}

void SimNode::SetTag(std::string_view tag) {
  Enter("Tag");
  tag_ = tag;
}

int32_t SimNode::Index() {
  return Enter("Index").order_.PositionOf(*this);
}

Ref<host::Node> SimNode::Parent() {
  Enter("Parent");
  SimNode* up = parent();
  return up ? Ref<host::Node>(up->shared_from_this()) : nullptr;
}

Ref<host::Node> SimNode::Child() {
  Enter("Child");
  return children_.empty() ? nullptr : Ref<host::Node>(children_.front());
}

Ref<host::Node> SimNode::Next() {
  Enter("Next");
  const auto& siblings = parent_->children_;
  return position_ + 1 < siblings.size() ? Ref<host::Node>(siblings[position_ + 1]) : nullptr;
}

int32_t SimNode::Children() {
  Enter("Children");
  return static_cast<int32_t>(children_.size());
}

bool SimNode::Sorted() {
  Enter("Sorted");
  return sorted_;
}

void SimNode::SetSorted(bool sorted) {
  SimTreeView& tree = Enter("Sorted");
  sorted_ = sorted;
  if (sorted) tree.SortChildren(*this);
}

bool SimNode::Expanded() {
  Enter("Expanded");
  return expanded_;
}

void SimNode::SetExpanded(bool expanded) {
  SimTreeView& tree = Enter("Expanded");
  if (expanded) {
    tree.ExpandNode(*this);
  } else {
    tree.CollapseNode(*this);
  }
}

std::string SimNode::Image() {
  Enter("Image");
  return image_;
}

std::string SimNode::ExpandedImage() {
  Enter("ExpandedImage");
  return expandedImage_;
}

void SimNode::SetExpandedImage(std::string_view image) {
  Enter("ExpandedImage").CheckImage(image);
  expandedImage_ = image;
}

bool SimNode::Bold() {
  Enter("Bold");
  return bold_;
}

void SimNode::SetBold(bool bold) {
  Enter("Bold");
  bold_ = bold;
}

bool SimNode::Selected() {
  Enter("Selected");
  return selected();
}

void SimNode::SetSelected(bool selected) {
  SimTreeView& tree = Enter("Selected");
  if (selected) {
    const std::shared_ptr<SimNode> keep = shared_from_this();
    tree.Reveal(*this);
    if (attached()) tree.Select(this);
  } else if (this->selected()) {
    tree.Select(nullptr);
  }
}

void SimNode::EnsureVisible() {
  Enter("EnsureVisible").Reveal(*this);
}

}  // namespace trevlin::sim
