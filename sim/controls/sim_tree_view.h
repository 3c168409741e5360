// The simulated tree view control over the tree view's model: its members and those of its
// Nodes, its events, the user's clicks and key presses on it, and its rendering.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/tree_view.h"
#include "scenario/tree_rows.h"
#include "sim/controls/sim_node.h"
#include "sim/faults/fault_injector.h"
#include "treeview/control_tree_view.h"
#include "treeview/node_list.h"
#include "treeview/tree_errors.h"
#include "treeview/tree_model.h"

namespace trevlin::sim {

// The error of a member of a removed node or of the Nodes of a destroyed tree.
inline constexpr int32_t kControlDeleted = treeview::kControlDeleted;

// The control's members and its Nodes are treeview::ControlTreeView's, each checking its injected
// fault first; the model's hooks make its nodes SimNodes; the control shows nothing but its rows,
// so it needs none of the model's notices.
class SimTreeView : public treeview::ControlTreeView {
 public:
  // The document's tree view is placed at left 30, top 390, 3495 wide and 3555 high (twips).
  SimTreeView(FaultInjector& faults, host::WindowHandle hwnd);

  // The user, raising the events in the order written in sim/README.md. A key that is not in the
  // tree raises 35601 and a node that is not shown (inside a collapsed node) raises 5: the user
  // cannot click what is not on the screen. A handler's RuntimeError goes to the caller.
  void UserClick(std::string_view key);
  // Selects the node first, as a left click does.
  void UserRightClick(std::string_view key);
  void UserDoubleClick(std::string_view key);
  // A key pressed and released: the navigation keys move the selection and open and close nodes
  // as the Win32 tree view does (sim/README.md), with no NodeClick; then KeyUp.
  void UserPressKey(int32_t keyCode, int32_t shift = 0);
  // The release alone: KeyUp, nothing moved.
  void UserKeyUp(int32_t keyCode, int32_t shift = 0);
  // A click on the node's expand mark: nothing for a node without children or already so.
  void UserExpand(std::string_view key);
  void UserCollapse(std::string_view key);
  void UserClickEmpty();
  // A right click below the last node: the selection stays where it was.
  void UserRightClickEmpty();

  // Every node, parents before their children, hidden ones included, as the tool window's
  // probe gives them.
  std::vector<scenario::TreeRow> Rows() const;
  // The shown nodes drawn, and the whole tree as JSON, as scenario/tree_rows.h draws and writes
  // rows.
  std::string Render() const;
  std::string ToJson() const;
  // Everything, hidden nodes included, for a failing test.
  std::string dump() const;

  // The state, without faults.
  SimNode* Find(std::string_view key) const { return static_cast<SimNode*>(model_.Find(key)); }
  SimNode* selected() const { return static_cast<SimNode*>(model_.selected()); }
  int32_t count() const { return model_.count(); }
  treeview::NodeList<SimNode> roots() const { return treeview::NodeList<SimNode>(model_.roots()); }
  bool sorted() const { return model_.sorted(); }
  FaultInjector& faults() const { return faults_; }

 private:
  std::shared_ptr<treeview::TreeNode> NewNode() override;
  host::WindowHandle Window() const override { return hwnd_; }
  std::function<bool(std::string_view image)> TakeImageList(
      const Ref<host::ImageList>& imageList) override;

  SimNode& ShownNode(std::string_view key) const;
  // What a navigation key does to the selection and expansion.
  void Navigate(int32_t keyCode);
  // The nodes that show, from the top.
  std::vector<SimNode*> ShownNodes() const;
  // The nodes that fit in the control's height, at the item height the control is drawn with.
  std::size_t PageSize() const;
  // MouseDown, the selection moves, NodeClick, MouseUp, Click, with the button given.
  void ClickSequence(SimNode& node, int32_t button);
  // MouseDown, MouseUp, Click: no node under the pointer.
  void EmptyClickSequence(int32_t button);

  FaultInjector& faults_;
  host::WindowHandle hwnd_;
};

}  // namespace trevlin::sim
