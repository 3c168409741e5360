// A node of the Win32 tree view: the model's node, handed out as the control's Node, with the
// HTREEITEM that shows it while the control has a window.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/tree_view.h"
#include "treeview/tree_model.h"
#include "treeview/tree_node.h"
#include "win/windows_api.h"

namespace trevlin::win {

class WinTreeView;

// Each member checks that the node is still in its tree (35605 once removed), then leaves the
// work to the model, whose notices the tree view mirrors into its window.
class WinNode : public host::Node, public treeview::TreeNode {
 public:
  explicit WinNode(WinTreeView& tree) : view_(&tree) {}

  std::string Key() override;
  std::string Text() override;
  void SetText(std::string_view text) override;
  std::string Tag() override;
  void SetTag(std::string_view tag) override;
  int32_t Index() override;
  Ref<host::Node> Parent() override;
  Ref<host::Node> Child() override;
  Ref<host::Node> Next() override;
  int32_t Children() override;
  bool Sorted() override;
  void SetSorted(bool sorted) override;
  bool Expanded() override;
  void SetExpanded(bool expanded) override;
  std::string Image() override;
  std::string ExpandedImage() override;
  void SetExpandedImage(std::string_view image) override;
  bool Bold() override;
  void SetBold(bool bold) override;
  bool Selected() override;
  void SetSelected(bool selected) override;
  // Expands the ancestors, then scrolls the node into the window.
  void EnsureVisible() override;

  std::shared_ptr<WinNode> self() { return std::static_pointer_cast<WinNode>(shared_from_this()); }
  // The item in the tree view's window; nullptr while it has none.
  HTREEITEM item = nullptr;

 private:
  treeview::TreeModel& Enter() const;

  WinTreeView* view_;
};

// The model's node as the control's Node, or nothing.
inline Ref<host::Node> AsNode(treeview::TreeNode* node) {
  return node ? Ref<host::Node>(static_cast<WinNode*>(node)->self()) : nullptr;
}

}  // namespace trevlin::win
