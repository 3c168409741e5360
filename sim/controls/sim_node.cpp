// The members of a simulated tree node, most of them handed to its tree's model.
#include "sim/controls/sim_node.h"

#include "treeview/tree_errors.h"

namespace trevlin::sim {

treeview::TreeModel& SimNode::Enter(std::string_view member) const {
  faults_.Check(treeview::kNodeSource, member);
  if (!attached()) treeview::RaiseControlDeleted(treeview::kNodeSource);
  return *tree();
}

std::string SimNode::Key() {
  Enter("Key");
  return key();
}

std::string SimNode::Text() {
  Enter("Text");
  return text();
}

void SimNode::SetText(std::string_view text) {
  Enter("Text").SetText(*this, text);
}

std::string SimNode::Tag() {
  Enter("Tag");
  return tag();
}

void SimNode::SetTag(std::string_view tag) {
  Enter("Tag").SetTag(*this, tag);
}

int32_t SimNode::Index() {
  return Enter("Index").IndexOf(*this);
}

Ref<host::Node> SimNode::Parent() {
  Enter("Parent");
  return AsNode(TreeNode::parent());
}

Ref<host::Node> SimNode::Child() {
  Enter("Child");
  const auto& children = TreeNode::children();
  return AsNode(children.empty() ? nullptr : children.front().get());
}

Ref<host::Node> SimNode::Next() {
  Enter("Next");
  return AsNode(next());
}

int32_t SimNode::Children() {
  Enter("Children");
  return static_cast<int32_t>(TreeNode::children().size());
}

bool SimNode::Sorted() {
  Enter("Sorted");
  return sorted();
}

void SimNode::SetSorted(bool sorted) {
  Enter("Sorted").SetSorted(this, sorted);
}

bool SimNode::Expanded() {
  Enter("Expanded");
  return expanded();
}

void SimNode::SetExpanded(bool expanded) {
  treeview::TreeModel& tree = Enter("Expanded");
  if (expanded) {
    tree.Expand(*this);
  } else {
    tree.Collapse(*this);
  }
}

std::string SimNode::Image() {
  Enter("Image");
  return image();
}

std::string SimNode::ExpandedImage() {
  Enter("ExpandedImage");
  return expandedImage();
}

void SimNode::SetExpandedImage(std::string_view image) {
  Enter("ExpandedImage").SetExpandedImage(*this, image);
}

bool SimNode::Bold() {
  Enter("Bold");
  return bold();
}

void SimNode::SetBold(bool bold) {
  Enter("Bold").SetBold(*this, bold);
}

bool SimNode::Selected() {
  Enter("Selected");
  return selected();
}

void SimNode::SetSelected(bool selected) {
  Enter("Selected").SetSelected(*this, selected);
}

void SimNode::EnsureVisible() {
  Enter("EnsureVisible").EnsureVisible(*this);
}

}  // namespace trevlin::sim
