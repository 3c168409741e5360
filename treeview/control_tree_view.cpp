// The members of a tree view control and of its Nodes, over the tree view's model.
#include "treeview/control_tree_view.h"

#include <optional>
#include <utility>

#include "runtime/error.h"
#include "treeview/raise_event.h"
#include "treeview/tree_errors.h"

namespace trevlin::treeview {

// ---- Nodes ----

TreeModel& ControlNodes::Enter(std::string_view member) const {
  if (hook_ != nullptr) hook_->Entering(kNodesSource, member);
  if (!tree_) RaiseControlDeleted(kNodesSource);
  return tree_->model_;
}

int32_t ControlNodes::Count() {
  return Enter("Count").count();
}

// A relative that is no node of a control goes to the model as one of another tree.
Ref<host::Node> ControlNodes::Add(const Ref<host::Node>& relative, int32_t relationship,
                                  std::string_view key, std::string_view text,
                                  std::string_view image) {
  TreeModel& model = Enter("Add");
  std::optional<TreeNode*> anchor;
  if (relative) anchor = RefCast<ControlNode>(relative).get();
  return AsNode(&model.Add(anchor, relationship, key, text, image));
}

Ref<host::Node> ControlNodes::Item(std::string_view key) {
  return AsNode(&Enter("Item").Item(key));
}

void ControlNodes::Remove(int32_t index) {
  TreeModel& model = Enter("Remove");
  model.Remove(model.At(index));
}

void ControlNodes::Clear() {
  Enter("Clear").Clear();
}

// ---- The control ----

ControlTreeView::ControlTreeView(MemberHook* hook)
    : hook_(hook), nodes_(std::make_shared<ControlNodes>(hook, this)) {}

ControlTreeView::~ControlTreeView() {
  nodes_->tree_ = nullptr;
}

void ControlTreeView::Enter(std::string_view member) const {
  if (hook_ != nullptr) hook_->Entering(kTreeViewSource, member);
}

void ControlTreeView::Expanding(TreeNode& node) {
  RaiseEvent(events_.Expand, AsNode(&node));
}

Ref<host::Nodes> ControlTreeView::Nodes() {
  Enter("Nodes");
  return Ref<host::Nodes>(nodes_);
}

Ref<host::Node> ControlTreeView::SelectedItem() {
  Enter("SelectedItem");
  return AsNode(model_.selected());
}

bool ControlTreeView::Sorted() {
  Enter("Sorted");
  return model_.sorted();
}

void ControlTreeView::SetSorted(bool sorted) {
  Enter("Sorted");
  model_.SetSorted(nullptr, sorted);
}

float ControlTreeView::Indentation() {
  Enter("Indentation");
  return indentation_;
}

void ControlTreeView::SetIndentation(float indentation) {
  Enter("Indentation");
  if (indentation < 0) Raise(err::kInvalidPropertyValue, kTreeViewSource);
  indentation_ = indentation;
  IndentationChanged();
}

void ControlTreeView::SetImageList(const Ref<host::ImageList>& imageList) {
  Enter("ImageList");
  model_.SetImageCheck(TakeImageList(imageList));
}

host::WindowHandle ControlTreeView::hWnd() {
  Enter("hWnd");
  return Window();
}

float ControlTreeView::Left() {
  Enter("Left");
  return left_;
}

float ControlTreeView::Top() {
  Enter("Top");
  return top_;
}

void ControlTreeView::SetWidth(float width) {
  Enter("Width");
  if (width < 0) Raise(err::kInvalidPropertyValue, kTreeViewSource);
  width_ = width;
  SizeChanged();
}

void ControlTreeView::SetHeight(float height) {
  Enter("Height");
  if (height < 0) Raise(err::kInvalidPropertyValue, kTreeViewSource);
  height_ = height;
  SizeChanged();
}

void ControlTreeView::SetEvents(host::TreeViewEvents events) {
  Enter("Events");
  events_ = std::move(events);
}

}  // namespace trevlin::treeview
