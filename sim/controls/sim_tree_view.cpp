// The members of the simulated tree view and of its Nodes, over the tree view's model.
#include "sim/controls/sim_tree_view.h"

#include <optional>
#include <utility>

#include "runtime/error.h"
#include "sim/controls/raise_event.h"
#include "sim/controls/sim_image_list.h"

namespace trevlin::sim {

// ---- Nodes ----

treeview::TreeModel& SimNodes::Enter(std::string_view member) const {
  faults_.Check(treeview::kNodesSource, member);
  if (!tree_) treeview::RaiseControlDeleted(treeview::kNodesSource);
  return tree_->model_;
}

int32_t SimNodes::Count() {
  return Enter("Count").count();
}

// A relative that is no simulated node goes to the model as one of another tree.
Ref<host::Node> SimNodes::Add(const Ref<host::Node>& relative, int32_t relationship,
                              std::string_view key, std::string_view text, std::string_view image) {
  treeview::TreeModel& model = Enter("Add");
  std::optional<treeview::TreeNode*> anchor;
  if (relative) anchor = RefCast<SimNode>(relative).get();
  return AsNode(&model.Add(anchor, relationship, key, text, image));
}

Ref<host::Node> SimNodes::Item(std::string_view key) {
  return AsNode(&Enter("Item").Item(key));
}

void SimNodes::Remove(int32_t index) {
  treeview::TreeModel& model = Enter("Remove");
  model.Remove(model.At(index));
}

void SimNodes::Clear() {
  Enter("Clear").Clear();
}

// ---- The control ----

SimTreeView::SimTreeView(FaultInjector& faults, host::WindowHandle hwnd)
    : faults_(faults), hwnd_(hwnd), nodes_(std::make_shared<SimNodes>(faults, this)) {}

SimTreeView::~SimTreeView() {
  nodes_->tree_ = nullptr;
}

std::shared_ptr<treeview::TreeNode> SimTreeView::NewNode() {
  return std::make_shared<SimNode>(faults_);
}

void SimTreeView::Expanding(treeview::TreeNode& node) {
  RaiseEvent(events_.Expand, AsNode(&node));
}

Ref<host::Nodes> SimTreeView::Nodes() {
  Enter("Nodes");
  return Ref<host::Nodes>(nodes_);
}

Ref<host::Node> SimTreeView::SelectedItem() {
  Enter("SelectedItem");
  return AsNode(model_.selected());
}

bool SimTreeView::Sorted() {
  Enter("Sorted");
  return model_.sorted();
}

void SimTreeView::SetSorted(bool sorted) {
  Enter("Sorted");
  model_.SetSorted(nullptr, sorted);
}

float SimTreeView::Indentation() {
  Enter("Indentation");
  return indentation_;
}

void SimTreeView::SetIndentation(float indentation) {
  Enter("Indentation");
  if (indentation < 0) Raise(err::kInvalidPropertyValue, treeview::kTreeViewSource);
  indentation_ = indentation;
}

// Images are checked only once an image list is set, and only against a simulated one, which the
// check keeps alive.
void SimTreeView::SetImageList(const Ref<host::ImageList>& imageList) {
  Enter("ImageList");
  const Ref<SimImageList> list = RefCast<SimImageList>(imageList);
  if (list) {
    model_.SetImageCheck([list](std::string_view image) { return list->Contains(image); });
  } else {
    model_.SetImageCheck(nullptr);
  }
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
  if (width < 0) Raise(err::kInvalidPropertyValue, treeview::kTreeViewSource);
  width_ = width;
}

void SimTreeView::SetHeight(float height) {
  Enter("Height");
  if (height < 0) Raise(err::kInvalidPropertyValue, treeview::kTreeViewSource);
  height_ = height;
}

void SimTreeView::SetEvents(host::TreeViewEvents events) {
  Enter("Events");
  events_ = std::move(events);
}

}  // namespace trevlin::sim
