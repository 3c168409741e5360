// The Win32 tree view: its members over the model, the window that mirrors the model, and the
// user's messages and notifications turned into the model's changes and the control's events.
#include "win/control/win_tree_view.h"

#include <optional>
#include <utility>
#include <vector>

#include "runtime/error.h"
#include "treeview/raise_event.h"
#include "treeview/tree_errors.h"
#include "win/com/com_guard.h"
#include "win/com/module_count.h"
#include "win/com/utf16.h"
#include "win/control/dpi.h"

namespace trevlin::win {

namespace {

// Buttons, lines, lines at the root, the selection shown without the focus.
constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                             TVS_LINESATROOT | TVS_SHOWSELALWAYS;

// Posted to the tree itself when the window moved its selection on its own.
constexpr UINT kKeepSelection = WM_APP + 1;

// Children in the model's order: the position of each among its parent's children.
int CALLBACK ByModelPosition(LPARAM first, LPARAM second, LPARAM) {
  const auto* a = reinterpret_cast<const WinNode*>(first);
  const auto* b = reinterpret_cast<const WinNode*>(second);
  return a->position() < b->position() ? -1 : (a->position() > b->position() ? 1 : 0);
}

}  // namespace

// ---- The control's members ----

WinTreeView::WinTreeView() : ControlTreeView(nullptr) {}

WinTreeView::~WinTreeView() {
  Close();
}

void WinTreeView::IndentationChanged() {
  if (hwnd_) Send(TVM_SETINDENT, static_cast<WPARAM>(PixelsOfTwips(indentation_, dpi_)), 0);
}

// Images are checked against this control's own kind of list.
std::function<bool(std::string_view image)> WinTreeView::TakeImageList(
    const Ref<host::ImageList>& imageList) {
  images_ = RefCast<WinImageList>(imageList);
  if (hwnd_) ApplyImages();
  if (!images_) return nullptr;
  const Ref<WinImageList> list = images_;
  return [list](std::string_view image) { return list->Holds(image); };
}

host::WindowHandle WinTreeView::Window() const {
  return static_cast<host::WindowHandle>(reinterpret_cast<LONG_PTR>(hwnd_));
}

void WinTreeView::SizeChanged() {
  Place();
}

const std::string& WinTreeView::ShownImage(const treeview::TreeNode& node) const {
  return node.expanded() && !node.expandedImage().empty() ? node.expandedImage() : node.image();
}

// ---- The window ----

void WinTreeView::Open(HWND parent, int dpi) {
  Close();
  dpi_ = dpi;
  hwnd_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"", kTreeStyle, 0, 0, 0, 0, parent,
                          nullptr, ThisModule(), nullptr);
  if (!hwnd_)
    Raise(err::kUnspecified, treeview::kTreeViewSource, "The tree window could not be made");
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  nativeProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WinTreeView::Subclass)));
  Send(TVM_SETINDENT, static_cast<WPARAM>(PixelsOfTwips(indentation_, dpi_)), 0);
  ApplyImages();
  Place();
  InsertSubtrees();
}

void WinTreeView::Close() {
  if (!hwnd_) return;
  HWND window = std::exchange(hwnd_, nullptr);
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(nativeProcedure_));
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
  // The items went with the window.
  std::vector<treeview::TreeNode*> work;
  for (const auto& root : model_.roots()) work.push_back(root.get());
  while (!work.empty()) {
    treeview::TreeNode* node = work.back();
    work.pop_back();
    static_cast<WinNode*>(node)->item = nullptr;
    for (const auto& child : node->children()) work.push_back(child.get());
  }
}

LRESULT WinTreeView::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  ++guard_;
  const LRESULT result = SendMessageW(hwnd_, message, wParam, lParam);
  if (guard_ == 1) KeepSelection();
  --guard_;
  return result;
}

// The window moves its selection by itself where the model does not (a neighbour of a deleted
// item, the first item when it takes the focus): the model's selection is the one shown.
void WinTreeView::KeepSelection() {
  auto* selected = static_cast<WinNode*>(model_.selected());
  const HTREEITEM wanted = selected ? selected->item : nullptr;
  const auto shown =
      reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_CARET, 0));
  if (shown != wanted)
    SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(wanted));
}

void WinTreeView::Place() {
  if (!hwnd_) return;
  MoveWindow(hwnd_, PixelsOfTwips(left_, dpi_), PixelsOfTwips(top_, dpi_),
             PixelsOfTwips(width_, dpi_), PixelsOfTwips(height_, dpi_), TRUE);
}

// The pictures at the window's DPI, and items tall enough for them.
void WinTreeView::ApplyImages() {
  const int size = ScaledIconSize(dpi_);
  Send(TVM_SETIMAGELIST, TVSIL_NORMAL,
       reinterpret_cast<LPARAM>(images_ ? images_->Handle(size) : nullptr));
  Send(TVM_SETITEMHEIGHT, static_cast<WPARAM>(size + MulDiv(2, dpi_, kDefaultDpi)), 0);
}

// Text and images come from the model when the window draws them (TVN_GETDISPINFO): nothing is
// kept twice, and an image follows the node's expansion by itself.
void WinTreeView::InsertItem(WinNode& node) {
  TVINSERTSTRUCTW insert{};
  auto* parent = static_cast<WinNode*>(node.parent());
  insert.hParent = parent ? parent->item : TVI_ROOT;
  const auto& siblings = parent ? parent->children() : model_.roots();
  insert.hInsertAfter = node.position() == 0
                            ? TVI_FIRST
                            : static_cast<WinNode*>(siblings[node.position() - 1].get())->item;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
  insert.item.pszText = LPSTR_TEXTCALLBACKW;
  insert.item.iImage = I_IMAGECALLBACK;
  insert.item.iSelectedImage = I_IMAGECALLBACK;
  insert.item.lParam = reinterpret_cast<LPARAM>(&node);
  insert.item.stateMask = TVIS_BOLD;
  insert.item.state = node.bold() ? TVIS_BOLD : 0;
  node.item =
      reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// Every node of the model into a new window, parents first, then each expanded node opened and
// the selection shown.
void WinTreeView::InsertSubtrees() {
  std::vector<WinNode*> order;
  std::vector<treeview::TreeNode*> work;
  for (auto it = model_.roots().rbegin(); it != model_.roots().rend(); ++it)
    work.push_back(it->get());
  while (!work.empty()) {
    auto* node = static_cast<WinNode*>(work.back());
    work.pop_back();
    InsertItem(*node);
    order.push_back(node);
    const auto& children = node->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) work.push_back(it->get());
  }
  for (WinNode* node : order) {
    if (node->expanded()) Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node->item));
  }
  if (auto* selected = static_cast<WinNode*>(model_.selected())) {
    Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected->item));
  }
}

void WinTreeView::ScrollIntoView(WinNode& node) {
  if (hwnd_ && node.item) Send(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(node.item));
}

// ---- The model's notices ----

std::shared_ptr<treeview::TreeNode> WinTreeView::NewNode() {
  return std::make_shared<WinNode>();
}

void WinTreeView::MadeVisible(treeview::TreeNode& node) {
  ScrollIntoView(static_cast<WinNode&>(node));
}

void WinTreeView::Added(treeview::TreeNode& node) {
  if (!hwnd_) return;
  InsertItem(static_cast<WinNode&>(node));
  // A node the model expanded while it had no children opens when the first one comes.
  auto* parent = static_cast<WinNode*>(node.parent());
  if (parent && parent->expanded() && parent != nativeExpanding_) {
    Send(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent->item));
  }
}

void WinTreeView::Removed(treeview::TreeNode& node, treeview::TreeNode*) {
  auto& removed = static_cast<WinNode&>(node);
  if (!hwnd_ || !removed.item) return;
  Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(removed.item));
  removed.item = nullptr;
}

void WinTreeView::Cleared() {
  if (hwnd_) Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

void WinTreeView::Reordered(treeview::TreeNode* parent) {
  if (!hwnd_) return;
  TVSORTCB sort{};
  sort.hParent = parent ? static_cast<WinNode*>(parent)->item : TVI_ROOT;
  sort.lpfnCompare = &ByModelPosition;
  Send(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(&sort));
}

void WinTreeView::Changed(treeview::TreeNode& node, treeview::NodeChange change) {
  auto& changed = static_cast<WinNode&>(node);
  if (!hwnd_ || !changed.item) return;
  TVITEMW item{};
  item.hItem = changed.item;
  switch (change) {
    case treeview::NodeChange::kText:
      // The callback again: the window measures the new text.
      item.mask = TVIF_TEXT;
      item.pszText = LPSTR_TEXTCALLBACKW;
      break;
    case treeview::NodeChange::kBold:
      item.mask = TVIF_STATE;
      item.stateMask = TVIS_BOLD;
      item.state = node.bold() ? TVIS_BOLD : 0;
      break;
    case treeview::NodeChange::kExpandedImage:
      item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
      item.iImage = I_IMAGECALLBACK;
      item.iSelectedImage = I_IMAGECALLBACK;
      break;
  }
  Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

void WinTreeView::ExpandedChanged(treeview::TreeNode& node) {
  auto& changed = static_cast<WinNode&>(node);
  if (!hwnd_ || !changed.item || &node == nativeExpanding_) return;
  Send(TVM_EXPAND, node.expanded() ? TVE_EXPAND : TVE_COLLAPSE,
       reinterpret_cast<LPARAM>(changed.item));
  Changed(node, treeview::NodeChange::kExpandedImage);
}

void WinTreeView::SelectionChanged(treeview::TreeNode* node) {
  if (!hwnd_) return;
  auto* selected = static_cast<WinNode*>(node);
  Send(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(selected ? selected->item : nullptr));
}

// ---- The user ----

WinNode* WinTreeView::NodeOfItem(HTREEITEM item, LPARAM param) {
  return item ? reinterpret_cast<WinNode*>(param) : nullptr;
}

WinTreeView::Hit WinTreeView::HitTest(POINT client) const {
  TVHITTESTINFO test{};
  test.pt = client;
  SendMessageW(hwnd_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&test));
  Hit hit;
  hit.flags = test.flags;
  if (test.hItem) {
    TVITEMW item{};
    item.mask = TVIF_PARAM;
    item.hItem = test.hItem;
    SendMessageW(hwnd_, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    hit.node = NodeOfItem(test.hItem, item.lParam);
  }
  return hit;
}

// Notifications carry no position: the message's own, as the window took it.
WinTreeView::Hit WinTreeView::HitAtMessage() const {
  const DWORD position = GetMessagePos();
  POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  ScreenToClient(hwnd_, &point);
  return HitTest(point);
}

int32_t WinTreeView::ShiftState() {
  int32_t shift = 0;
  if (GetKeyState(VK_SHIFT) & 0x8000) shift |= 1;
  if (GetKeyState(VK_CONTROL) & 0x8000) shift |= 2;
  if (GetKeyState(VK_MENU) & 0x8000) shift |= 4;
  return shift;
}

float WinTreeView::TwipsX(LPARAM position) const {
  return TwipsOfPixels(static_cast<short>(LOWORD(position)), dpi_);
}

float WinTreeView::TwipsY(LPARAM position) const {
  return TwipsOfPixels(static_cast<short>(HIWORD(position)), dpi_);
}

void WinTreeView::MouseDown(int32_t button, LPARAM position) {
  press_ = {button, true};
  RunGuarded("tree view MouseDown", [&] {
    treeview::RaiseEvent(events_.MouseDown, button, ShiftState(), TwipsX(position),
                         TwipsY(position));
  });
}

void WinTreeView::ButtonReleased() {
  const Press press = std::exchange(press_, {});
  if (press.button == 0) return;
  DWORD position = GetMessagePos();
  POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  if (hwnd_) ScreenToClient(hwnd_, &point);
  const LPARAM client = MAKELPARAM(point.x, point.y);
  RunGuarded("tree view MouseUp", [&] {
    treeview::RaiseEvent(events_.MouseUp, press.button, ShiftState(), TwipsX(client),
                         TwipsY(client));
  });
  if (press.click) RunGuarded("tree view Click", [&] { treeview::RaiseEvent(events_.Click); });
}

// The node under the pointer is selected before NodeClick, for either button.
void WinTreeView::NodeClicked(WinNode& node) {
  const std::shared_ptr<WinNode> keep = node.self();
  RunGuarded("tree view NodeClick", [&] {
    model_.Select(&node);
    if (node.attached()) treeview::RaiseEvent(events_.NodeClick, AsNode(&node));
  });
}

// The model expands or collapses first, raising Expand; the window then does as the model did.
LRESULT WinTreeView::UserExpanding(WinNode& node, bool expand) {
  if (node.expanded() == expand) return FALSE;
  const std::shared_ptr<WinNode> keep = node.self();
  nativeExpanding_ = &node;
  RunGuarded("tree view Expand", [&] {
    if (expand) {
      model_.Expand(node);
    } else {
      model_.Collapse(node);
    }
  });
  nativeExpanding_ = nullptr;
  // A handler that failed, or removed the node, leaves nothing for the window to open.
  return node.attached() && node.expanded() == expand ? FALSE : TRUE;
}

void WinTreeView::DoubleClicked() {
  RunGuarded("tree view DblClick", [&] { treeview::RaiseEvent(events_.DblClick); });
  const Hit hit = HitAtMessage();
  if (!hit.onItem() || !hit.node->attached() || hit.node->children().empty()) return;
  const std::shared_ptr<WinNode> keep = hit.node->self();
  RunGuarded("tree view Expand", [&] {
    if (hit.node->expanded()) {
      model_.Collapse(*hit.node);
    } else {
      model_.Expand(*hit.node);
    }
  });
}

LRESULT WinTreeView::OnNotify(NMHDR& header) {
  if (header.code == TVN_GETDISPINFOW) {
    auto& info = reinterpret_cast<NMTVDISPINFOW&>(header);
    const WinNode* node = NodeOfItem(info.item.hItem, info.item.lParam);
    if (!node) return 0;
    if (info.item.mask & TVIF_TEXT) {
      textBuffer_ = Utf16FromUtf8(node->text());
      info.item.pszText = textBuffer_.data();
    }
    if (info.item.mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE)) {
      const int index = images_ ? images_->IndexOf(ShownImage(*node)) : -1;
      info.item.iImage = index;
      info.item.iSelectedImage = index;
    }
    return 0;
  }
  if (guard_ > 0) return 0;
  switch (header.code) {
    case TVN_SELCHANGEDW: {
      auto& change = reinterpret_cast<NMTREEVIEWW&>(header);
      if (change.action != TVC_BYMOUSE && change.action != TVC_BYKEYBOARD) {
        // Not the user's: the window's own choice, put back once it is done.
        PostMessageW(hwnd_, kKeepSelection, 0, 0);
        return 0;
      }
      WinNode* node = NodeOfItem(change.itemNew.hItem, change.itemNew.lParam);
      if (node != model_.selected())
        RunGuarded("tree view selection", [&] { model_.Select(node); });
      return 0;
    }
    case TVN_ITEMEXPANDINGW: {
      auto& change = reinterpret_cast<NMTREEVIEWW&>(header);
      WinNode* node = NodeOfItem(change.itemNew.hItem, change.itemNew.lParam);
      if (!node || (change.action & (TVE_EXPAND | TVE_COLLAPSE)) == 0) return FALSE;
      return UserExpanding(*node, (change.action & TVE_EXPAND) != 0);
    }
    case NM_CLICK:
    case NM_RCLICK: {
      const Hit hit = HitAtMessage();
      if (hit.onItem()) NodeClicked(*hit.node);
      // Selected already; the right button's menu is the handlers' to show.
      return hit.onItem() || header.code == NM_RCLICK ? 1 : 0;
    }
    case NM_DBLCLK:
      if (HitAtMessage().onButton()) return 0;
      DoubleClicked();
      return 1;  // the window's own toggle would expand without the model
    case NM_SETFOCUS:
      if (onFocus_) RunGuarded("tree view focus", onFocus_);
      return 0;
    default:
      return 0;
  }
}

LRESULT CALLBACK WinTreeView::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<WinTreeView*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self || self->hwnd_ != hwnd) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->HandleMessage(message, wParam, lParam);
}

// A press is released inside the window's own handler when it tracked the mouse until then (a
// click on an item), else by its own message later.
LRESULT WinTreeView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC native = nativeProcedure_;
  HWND window = hwnd_;
  const auto nativeResult = [&] {
    return CallWindowProcW(native, window, message, wParam, lParam);
  };
  const auto released = [&](int virtualKey) {
    if (press_.button != 0 && !(GetKeyState(virtualKey) & 0x8000)) ButtonReleased();
  };
  switch (message) {
    case WM_LBUTTONDOWN: {
      const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (HitTest(point).onButton()) return nativeResult();
      MouseDown(host::vbLeftButton, lParam);
      const LRESULT result = nativeResult();
      released(VK_LBUTTON);
      return result;
    }
    case WM_LBUTTONDBLCLK: {
      const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      if (HitTest(point).onButton()) return nativeResult();
      press_ = {host::vbLeftButton, false};
      const LRESULT result = nativeResult();
      released(VK_LBUTTON);
      return result;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: {
      // A second press of the right button is a press like the first: the window knows no
      // right double click.
      MouseDown(host::vbRightButton, lParam);
      const LRESULT result = CallWindowProcW(native, window, WM_RBUTTONDOWN, wParam, lParam);
      released(VK_RBUTTON);
      return result;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: {
      const LRESULT result = nativeResult();
      const int32_t button = message == WM_LBUTTONUP ? host::vbLeftButton : host::vbRightButton;
      if (press_.button == button) ButtonReleased();
      return result;
    }
    case kKeepSelection:
      ++guard_;
      KeepSelection();
      --guard_;
      return 0;
    case WM_KEYUP: {
      const LRESULT result = nativeResult();
      RunGuarded("tree view KeyUp", [&] {
        treeview::RaiseEvent(events_.KeyUp, static_cast<int32_t>(wParam), ShiftState());
      });
      return result;
    }
    default:
      return nativeResult();
  }
}

}  // namespace trevlin::win
