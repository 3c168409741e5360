// The members of a tree view control's node, most of them handed to its tree's model.
#include "treeview/control_node.h"

#include "treeview/tree_errors.h"

namespace trevlin::treeview {

TreeModel& ControlNode::Enter(std::string_view member) const {
  if (hook_ != nullptr) hook_->Entering(kNodeSource, member);
  if (!attached()) RaiseControlDeleted(kNodeSource);
  return *tree();
}

std::string ControlNode::Key() {
  Enter("Key");
  return key();
}

std::string ControlNode::Text() {
  Enter("Text");
  return text();
}

void ControlNode::SetText(std::string_view text) {
  Enter("Text").SetText(*this, text);
}

std::string ControlNode::Tag() {
  Enter("Tag");
  return tag();
}

void ControlNode::SetTag(std::string_view tag) {
  Enter("Tag").SetTag(*this, tag);
}

int32_t ControlNode::Index() {
  return Enter("Index").IndexOf(*this);
}

Ref<host::Node> ControlNode::Parent() {
  Enter("Parent");
  return AsNode(TreeNode::parent());
}

Ref<host::Node> ControlNode::Child() {
  Enter("Child");
  const auto& children = TreeNode::children();
  return AsNode(children.empty() ? nullptr : children.front().get());
}

Ref<host::Node> ControlNode::Next() {
  Enter("Next");
  return AsNode(next());
}

int32_t ControlNode::Children() {
  Enter("Children");
  return static_cast<int32_t>(TreeNode::children().size());
}

bool ControlNode::Sorted() {
  Enter("Sorted");
  return sorted();
}

void ControlNode::SetSorted(bool sorted) {
  Enter("Sorted").SetSorted(this, sorted);
}

bool ControlNode::Expanded() {
  Enter("Expanded");
  return expanded();
}

void ControlNode::SetExpanded(bool expanded) {
  TreeModel& tree = Enter("Expanded");
  if (expanded) {
    tree.Expand(*this);
  } else {
    tree.Collapse(*this);
  }
}

std::string ControlNode::Image() {
  Enter("Image");
  return image();
}

std::string ControlNode::ExpandedImage() {
  Enter("ExpandedImage");
  return expandedImage();
}

void ControlNode::SetExpandedImage(std::string_view image) {
  Enter("ExpandedImage").SetExpandedImage(*this, image);
}

bool ControlNode::Bold() {
  Enter("Bold");
  return bold();
}

void ControlNode::SetBold(bool bold) {
  Enter("Bold").SetBold(*this, bold);
}

bool ControlNode::Selected() {
  Enter("Selected");
  return selected();
}

void ControlNode::SetSelected(bool selected) {
  Enter("Selected").SetSelected(*this, selected);
}

void ControlNode::EnsureVisible() {
  TreeModel& tree = Enter("EnsureVisible");
  tree.EnsureVisible(*this);
  if (attached()) tree.hooks().MadeVisible(*this);
}

}  // namespace trevlin::treeview
