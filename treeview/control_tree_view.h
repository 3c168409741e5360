// host::TreeView and its Nodes over the tree view's model, written once for every implementation
// of the control: each member runs the control's member hook, then does its work on the model;
// what differs between the controls is in the hooks below.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "host/tree_view.h"
#include "treeview/control_node.h"
#include "treeview/member_hook.h"
#include "treeview/tree_hooks.h"
#include "treeview/tree_model.h"

namespace trevlin::treeview {

class ControlTreeView;

// The tree's Nodes collection. Index is the position in the order of adding, closed up when
// nodes are removed. Once the tree is gone every member raises 35605.
class ControlNodes final : public host::Nodes {
 public:
  ControlNodes(MemberHook* hook, ControlTreeView* tree) : hook_(hook), tree_(tree) {}

  int32_t Count() override;
  // On a sorted level the node goes to its place by text (after equal texts) whatever the
  // relationship. A relative that is not a node of this tree raises 35601, a relationship
  // outside 0 to 4 raises 5, an image key not in the tree's image list 35601.
  Ref<host::Node> Add(const Ref<host::Node>& relative, int32_t relationship, std::string_view key,
                      std::string_view text, std::string_view image) override;
  Ref<host::Node> Item(std::string_view key) override;
  void Remove(int32_t index) override;
  void Clear() override;

 private:
  friend class ControlTreeView;
  TreeModel& Enter(std::string_view member) const;

  MemberHook* hook_;
  ControlTreeView* tree_;  // nullptr once the tree is gone
};

// The model's hooks raise Expand; a control adds the node objects it makes and whatever it
// mirrors of the model's notices.
class ControlTreeView : public host::TreeView, protected TreeHooks {
 public:
  // The hook, when given, must outlive the control and its nodes.
  explicit ControlTreeView(MemberHook* hook);
  ~ControlTreeView() override;
  ControlTreeView(const ControlTreeView&) = delete;
  ControlTreeView& operator=(const ControlTreeView&) = delete;

  Ref<host::Nodes> Nodes() final;
  Ref<host::Node> SelectedItem() final;
  bool Sorted() final;
  // True sorts the root level now and keeps nodes added there later in place by text.
  void SetSorted(bool sorted) final;
  float Indentation() final;
  // Below zero raises 380.
  void SetIndentation(float indentation) final;
  // Images are checked once an image list is set, against the control's own kind of list.
  void SetImageList(const Ref<host::ImageList>& imageList) final;
  host::WindowHandle hWnd() final;
  float Left() final;
  float Top() final;
  // Below zero raises 380.
  void SetWidth(float width) final;
  void SetHeight(float height) final;
  void SetEvents(host::TreeViewEvents events) final;

  // The state, without the hook.
  float width() const { return width_; }
  float height() const { return height_; }

 protected:
  // The control's window handle, for hWnd.
  virtual host::WindowHandle Window() const = 0;
  // The check of image keys against the list, which the control keeps if it is its own kind;
  // nothing for a list of another kind, whose keys are then not checked.
  virtual std::function<bool(std::string_view image)> TakeImageList(
      const Ref<host::ImageList>& imageList) = 0;
  // After the property changed.
  virtual void IndentationChanged() {}
  virtual void SizeChanged() {}

  void Expanding(TreeNode& node) override;

  TreeModel model_{*this};
  host::TreeViewEvents events_;
  float indentation_ = 566.93f;
  float left_ = 30, top_ = 390, width_ = 3495, height_ = 3555;

 private:
  friend class ControlNodes;
  void Enter(std::string_view member) const;

  MemberHook* hook_;
  std::shared_ptr<ControlNodes> nodes_;
};

}  // namespace trevlin::treeview
