// The members of a Win32 tree node, handed to its tree's model.
#include "win/control/win_node.h"

#include "treeview/tree_errors.h"
#include "win/control/win_tree_view.h"

namespace trevlin::win {

treeview::TreeModel& WinNode::Enter() const {
  if (!attached()) treeview::RaiseControlDeleted(treeview::kNodeSource);
  return *tree();
}

std::string WinNode::Key() {
  Enter();
  return key();
}

std::string WinNode::Text() {
  Enter();
  return text();
}

void WinNode::SetText(std::string_view text) {
  Enter().SetText(*this, text);
}

std::string WinNode::Tag() {
  Enter();
  return tag();
}

void WinNode::SetTag(std::string_view tag) {
  Enter().SetTag(*this, tag);
}

int32_t WinNode::Index() {
  return Enter().IndexOf(*this);
}

Ref<host::Node> WinNode::Parent() {
  Enter();
  return AsNode(TreeNode::parent());
}

Ref<host::Node> WinNode::Child() {
  Enter();
  const auto& children = TreeNode::children();
  return AsNode(children.empty() ? nullptr : children.front().get());
}

Ref<host::Node> WinNode::Next() {
  Enter();
  return AsNode(next());
}

int32_t WinNode::Children() {
  Enter();
  return static_cast<int32_t>(TreeNode::children().size());
}

bool WinNode::Sorted() {
  Enter();
  return sorted();
}

void WinNode::SetSorted(bool sorted) {
  Enter().SetSorted(this, sorted);
}

bool WinNode::Expanded() {
  Enter();
  return expanded();
}

void WinNode::SetExpanded(bool expanded) {
  treeview::TreeModel& tree = Enter();
  if (expanded) {
    tree.Expand(*this);
  } else {
    tree.Collapse(*this);
  }
}

std::string WinNode::Image() {
  Enter();
  return image();
}

std::string WinNode::ExpandedImage() {
  Enter();
  return expandedImage();
}

void WinNode::SetExpandedImage(std::string_view image) {
  Enter().SetExpandedImage(*this, image);
}

bool WinNode::Bold() {
  Enter();
  return bold();
}

void WinNode::SetBold(bool bold) {
  Enter().SetBold(*this, bold);
}

bool WinNode::Selected() {
  Enter();
  return selected();
}

void WinNode::SetSelected(bool selected) {
  Enter().SetSelected(*this, selected);
}

void WinNode::EnsureVisible() {
  Enter().EnsureVisible(*this);
  if (attached()) view_->ScrollIntoView(*this);
}

}  // namespace trevlin::win
