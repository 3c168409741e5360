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
#include "treeview/tree_hooks.h"
#include "treeview/tree_model.h"
#include "win/control/win_image_list.h"
#include "win/control/win_node.h"
#include "win/windows_api.h"

namespace trevlin::win {

class WinTreeView;

class WinNodes : public host::Nodes {
 public:
  explicit WinNodes(WinTreeView* tree) : tree_(tree) {}

  int32_t Count() override;
  Ref<host::Node> Add(const Ref<host::Node>& relative, int32_t relationship, std::string_view key,
                      std::string_view text, std::string_view image) override;
  Ref<host::Node> Item(std::string_view key) override;
  void Remove(int32_t index) override;
  void Clear() override;

 private:
  friend class WinTreeView;
  treeview::TreeModel& Model() const;

  WinTreeView* tree_;  // nullptr once the tree is gone
};

// The events, in the order the core relies on (win/README.md): a click on a node raises
// MouseDown, then the node is selected and NodeClick raised, then MouseUp and Click; the right
// button alike, its menu left to the handlers; a double click adds DblClick, the node's expansion
// toggled through the model, and a second MouseUp; a click on an expand mark raises Expand only.
class WinTreeView : public host::TreeView, private treeview::TreeHooks {
 public:
  WinTreeView();
  ~WinTreeView() override;
  WinTreeView(const WinTreeView&) = delete;
  WinTreeView& operator=(const WinTreeView&) = delete;

  Ref<host::Nodes> Nodes() override;
  Ref<host::Node> SelectedItem() override;
  bool Sorted() override;
  void SetSorted(bool sorted) override;
  float Indentation() override { return indentation_; }
  // Below zero raises 380.
  void SetIndentation(float indentation) override;
  void SetImageList(const Ref<host::ImageList>& imageList) override;
  // 0 while the control has no window.
  host::WindowHandle hWnd() override;
  float Left() override { return left_; }
  float Top() override { return top_; }
  void SetWidth(float width) override;
  void SetHeight(float height) override;
  void SetEvents(host::TreeViewEvents events) override;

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
  friend class WinNodes;

  // The model's hooks.
  std::shared_ptr<treeview::TreeNode> NewNode() override;
  void Expanding(treeview::TreeNode& node) override;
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

  std::shared_ptr<WinNodes> nodes_;
  treeview::TreeModel model_{*this};
  host::TreeViewEvents events_;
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
  float indentation_ = 566.93f;
  float left_ = 30, top_ = 390, width_ = 3495, height_ = 3555;
};

}  // namespace trevlin::win
