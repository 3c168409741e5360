// host::TreeView over a Win32 tree view (WC_TREEVIEW): the model of treeview/ holds the nodes and
// every rule, and this control mirrors the model's notices into its window, and turns the
// window's messages and notifications into the model's changes and the control's events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/tree_view.h"
#include "treeview/control_tree_view.h"
#include "treeview/tree_model.h"
#include "win/control/win_image_list.h"
#include "win/control/win_node.h"
#include "win/windows_api.h"

namespace trevlin::win {

// The events, in the order the core relies on (win/README.md): a click on a node raises
// MouseDown, then the node is selected and NodeClick raised, then MouseUp and Click; the right
// button alike, its menu left to the handlers; a double click adds DblClick, the node's expansion
// toggled through the model, and a second MouseUp; a click on an expand mark raises Expand only.
// The members and Nodes are treeview::ControlTreeView's; this control mirrors the properties it
// shows into its window.
class WinTreeView : public treeview::ControlTreeView {
 public:
  WinTreeView();
  ~WinTreeView() override;
  WinTreeView(const WinTreeView&) = delete;
  WinTreeView& operator=(const WinTreeView&) = delete;

  // The window, a child of parent at the DPI given; every node of the model goes into it. Close
  // destroys it; the model keeps the nodes.
  void Open(HWND parent, int dpi);
  void Close();
  HWND hwnd() const { return hwnd_; }
  // From the parent's window procedure.
  LRESULT OnNotify(NMHDR& header);
  // The tree took the focus.
  void OnFocus(std::function<void()> handler) { onFocus_ = std::move(handler); }

  // The state, for the test host's probe.
  WinNode* Find(std::string_view key) const { return static_cast<WinNode*>(model_.Find(key)); }
  const Ref<WinImageList>& images() const { return images_; }
  // The image shown for the node now: its expanded image while expanded, if it has one.
  const std::string& ShownImage(const treeview::TreeNode& node) const;

  // Scrolls the node into the window, once its ancestors are expanded.
  void ScrollIntoView(WinNode& node);

 private:
  // The control's hooks.
  host::WindowHandle Window() const override;
  std::function<bool(std::string_view image)> TakeImageList(
      const Ref<host::ImageList>& imageList) override;
  void IndentationChanged() override;
  void SizeChanged() override;

  // The model's hooks.
  std::shared_ptr<treeview::TreeNode> NewNode() override;
  void MadeVisible(treeview::TreeNode& node) override;
  void Added(treeview::TreeNode& node) override;
  void Removed(treeview::TreeNode& node, treeview::TreeNode* parent) override;
  void Cleared() override;
  void Reordered(treeview::TreeNode* parent) override;
  void Changed(treeview::TreeNode& node, treeview::NodeChange change) override;
  void ExpandedChanged(treeview::TreeNode& node) override;
  void SelectionChanged(treeview::TreeNode* node) override;

  // The window: our own messages to it, which notify nothing we act on.
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);
  void KeepSelection();
  void InsertItem(WinNode& node);
  void InsertSubtrees();
  void Place();
  void ApplyImages();
  static LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // The user's doing.
  struct Hit {
    WinNode* node = nullptr;
    UINT flags = 0;
    bool onItem() const { return node && (flags & TVHT_ONITEM); }
    bool onButton() const { return node && (flags & TVHT_ONITEMBUTTON); }
  };
  Hit HitTest(POINT client) const;
  Hit HitAtMessage() const;
  static WinNode* NodeOfItem(HTREEITEM item, LPARAM param);
  void MouseDown(int32_t button, LPARAM position);
  // The button's release: MouseUp, and Click unless it was the second press of a double click.
  void ButtonReleased();
  void NodeClicked(WinNode& node);
  LRESULT UserExpanding(WinNode& node, bool expand);
  void DoubleClicked();
  static int32_t ShiftState();
  float TwipsX(LPARAM position) const;
  float TwipsY(LPARAM position) const;

  std::function<void()> onFocus_;
  Ref<WinImageList> images_;
  HWND hwnd_ = nullptr;
  WNDPROC nativeProcedure_ = nullptr;
  int dpi_ = 96;
  int guard_ = 0;                                  // inside our own messages to the window
  treeview::TreeNode* nativeExpanding_ = nullptr;  // the node the window expands for the user
  struct Press {
    int32_t button = 0;  // 0: no button is down
    bool click = false;
  } press_;
  std::wstring textBuffer_;
};

}  // namespace trevlin::win
