// Reading and clicking the real tree view and toolbar.
#include "tests/win/com_backend/com_tool_window_probe.h"

#include <cstring>
#include <vector>

#include "runtime/error.h"
#include "scenario/scenario_failed.h"
#include "sim/backend/tool_window_lookup.h"
#include "win/com/bstr.h"
#include "win/com/utf16.h"

namespace trevlin::testing {

namespace {

// The simulated user's errors, so that both backends fail a command alike.
constexpr std::string_view kUserSource = "Trevlin.Simulation";

HTREEITEM Next(HWND tree, HTREEITEM item, UINT relation) {
  return reinterpret_cast<HTREEITEM>(
      SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

struct ItemView {
  std::string text;
  bool expanded = false;
  bool bold = false;
};

ItemView Read(HWND tree, HTREEITEM item) {
  wchar_t text[1024] = {};
  TVITEMW entry{};
  entry.mask = TVIF_TEXT | TVIF_STATE;
  entry.hItem = item;
  entry.pszText = text;
  entry.cchTextMax = 1024;
  entry.stateMask = TVIS_EXPANDED | TVIS_BOLD;
  SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&entry));
  return {win::Utf8FromUtf16(entry.pszText ? entry.pszText : L""),
          (entry.state & TVIS_EXPANDED) != 0, (entry.state & TVIS_BOLD) != 0};
}

// The item's rectangle in the tree's client area: its text's, or its whole row's.
RECT ItemRect(HWND tree, HTREEITEM item, bool text) {
  RECT rect{};
  std::memcpy(&rect, &item, sizeof item);  // TVM_GETITEMRECT takes the item in the rectangle
  SendMessageW(tree, TVM_GETITEMRECT, text ? TRUE : FALSE, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

struct NodeNames {
  std::string key, tag, image, expandedImage;
  bool sorted = false;
};

NodeNames NamesOf(ITrevlinControlProbe& probe, HTREEITEM item) {
  win::Bstr key, tag, image, expandedImage;
  VARIANT_BOOL sorted = VARIANT_FALSE;
  probe.NodeOfItem(reinterpret_cast<INT_PTR>(item), key.Put(), tag.Put(), image.Put(),
                   expandedImage.Put(), &sorted);
  return {key.Utf8(), tag.Utf8(), image.Utf8(), expandedImage.Utf8(), sorted != VARIANT_FALSE};
}

// The input's own time stamps: a user's separate clicks are further apart than a double click,
// however fast the commands of a scenario follow each other; the presses of a double click are
// 10 ms apart.
DWORD NextInputTime(int times) {
  static DWORD last = GetTickCount();
  last += 2 * GetDoubleClickTime() + 20 * static_cast<DWORD>(times);
  return last;
}

// Where the screen's input goes: the item's point in screen coordinates.
void SendMouse(POINT screen, bool right, int times) {
  SetCursorPos(screen.x, screen.y);
  std::vector<INPUT> inputs;
  DWORD time = NextInputTime(times);
  for (int i = 0; i < times; ++i) {
    for (DWORD flag : {right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN,
                       right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP}) {
      INPUT input{};
      input.type = INPUT_MOUSE;
      input.mi.dwFlags = flag;
      input.mi.time = time;
      time += 5;
      inputs.push_back(input);
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

void ComToolWindowProbe::Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    bool taken = false;
    for (const auto& made : editor_.model().windows()) {
      if (made->kind() != sim::WindowKind::kTool || !made->alive()) continue;
      if (ToolWindowContainer* container = server_.ContainerOf(made->tool().document)) {
        taken = taken || container->PreTranslate(message);
      }
    }
    if (taken) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

ComToolWindowProbe::Control ComToolWindowProbe::Current(bool needTree) const {
  sim::SimWindow& window = sim::LastToolWindow(editor_);
  Control control;
  control.container = server_.ContainerOf(window.tool().document);
  if (control.container) {
    control.probe = control.container->Dispatch().As<ITrevlinControlProbe>();
  }
  if (control.probe) {
    control.probe->TreeWindow(&control.tree);
    control.probe->ToolbarWindow(&control.toolbar);
  }
  if (needTree && !control.tree)
    scenario::Fail("the tool window " + window.caption() + " has no tree view");
  if (!needTree && !control.toolbar)
    scenario::Fail("the tool window " + window.caption() + " has no toolbar");
  return control;
}

// Every node in the order the tree shows them, hidden ones included: texts, states and the
// selection from the window; the add-in's keys, tags and image keys, which a Win32 tree does not
// hold, from the control.
std::vector<scenario::TreeRow> ComToolWindowProbe::TreeRows() {
  const Control control = Current(true);
  const HTREEITEM selected = Next(control.tree, nullptr, TVGN_CARET);
  std::vector<scenario::TreeRow> rows;
  struct Pending {
    HTREEITEM item;
    int32_t depth;
    bool shown;
  };
  std::vector<Pending> stack;
  const auto pushLevel = [&](HTREEITEM first, int32_t depth, bool shown) {
    std::vector<HTREEITEM> level;
    for (HTREEITEM item = first; item; item = Next(control.tree, item, TVGN_NEXT)) {
      level.push_back(item);
    }
    for (auto it = level.rbegin(); it != level.rend(); ++it) stack.push_back({*it, depth, shown});
  };
  pushLevel(Next(control.tree, nullptr, TVGN_ROOT), 0, true);
  while (!stack.empty()) {
    const Pending pending = stack.back();
    stack.pop_back();
    ItemView view = Read(control.tree, pending.item);
    NodeNames names = NamesOf(*control.probe.get(), pending.item);
    const HTREEITEM child = Next(control.tree, pending.item, TVGN_CHILD);
    rows.push_back({std::move(names.key), std::move(view.text), pending.depth, pending.shown,
                    child && view.expanded, child != nullptr, std::move(names.tag),
                    std::move(names.image), std::move(names.expandedImage), view.bold, names.sorted,
                    pending.item == selected});
    if (child) pushLevel(child, pending.depth + 1, pending.shown && view.expanded);
  }
  return rows;
}

std::optional<std::string> ComToolWindowProbe::SelectedKey() {
  const Control control = Current(true);
  const HTREEITEM selected = Next(control.tree, nullptr, TVGN_CARET);
  if (!selected) return std::nullopt;
  return NamesOf(*control.probe.get(), selected).key;
}

std::optional<std::string> ComToolWindowProbe::NodeImage(std::string_view key) {
  const Control control = Current(true);
  INT_PTR item = 0;
  if (control.probe->ItemOfKey(win::Bstr(key).get(), &item) != S_OK) return std::nullopt;
  return NamesOf(*control.probe.get(), reinterpret_cast<HTREEITEM>(item)).image;
}

HTREEITEM ComToolWindowProbe::ShownItem(const Control& control, std::string_view key) const {
  INT_PTR found = 0;
  if (control.probe->ItemOfKey(win::Bstr(key).get(), &found) != S_OK) {
    Raise(err::kElementNotFound, kUserSource, "No node \"" + std::string(key) + "\" to click");
  }
  const auto item = reinterpret_cast<HTREEITEM>(found);
  for (HTREEITEM parent = Next(control.tree, item, TVGN_PARENT); parent;
       parent = Next(control.tree, parent, TVGN_PARENT)) {
    if (!Read(control.tree, parent).expanded) {
      Raise(err::kInvalidCall, kUserSource,
            "The node \"" + std::string(key) + "\" is inside a collapsed node");
    }
  }
  // The user scrolls it into the window first.
  SendMessageW(control.tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
  return item;
}

void ComToolWindowProbe::Press(HWND window, POINT client, bool right, int times) {
  ClientToScreen(window, &client);
  SendMouse(client, right, times);
  Pump();
}

void ComToolWindowProbe::ClickNode(std::string_view key, bool right, int times) {
  const Control control = Current(true);
  const HTREEITEM item = ShownItem(control, key);
  const RECT rect = ItemRect(control.tree, item, true);
  Press(control.tree, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, right,
        times);
}

void ComToolWindowProbe::Click(std::string_view key) {
  ClickNode(key, false, 1);
}

void ComToolWindowProbe::RightClick(std::string_view key) {
  ClickNode(key, true, 1);
}

void ComToolWindowProbe::DoubleClick(std::string_view key) {
  ClickNode(key, false, 2);
}

// The mark is found by hit-testing the item's row left of its text; a node without children has
// none, and one already open or shut stays so, as the simulated user leaves it.
void ComToolWindowProbe::ClickExpandMark(std::string_view key, bool expand) {
  const Control control = Current(true);
  const HTREEITEM item = ShownItem(control, key);
  if (!Next(control.tree, item, TVGN_CHILD) || Read(control.tree, item).expanded == expand) return;
  const RECT rect = ItemRect(control.tree, item, true);
  const int y = (rect.top + rect.bottom) / 2;
  for (int x = rect.left; x >= 0; --x) {
    TVHITTESTINFO test{};
    test.pt = POINT{x, y};
    SendMessageW(control.tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&test));
    if (test.hItem == item && (test.flags & TVHT_ONITEMBUTTON)) {
      Press(control.tree, test.pt, false, 1);
      return;
    }
  }
}

void ComToolWindowProbe::Expand(std::string_view key) {
  ClickExpandMark(key, true);
}

void ComToolWindowProbe::Collapse(std::string_view key) {
  ClickExpandMark(key, false);
}

// The key goes to the tree, which has the focus as after the user's click into it.
void ComToolWindowProbe::PressKey(int32_t keyCode) {
  const Control control = Current(true);
  if (GetFocus() != control.tree) SetFocus(control.tree);
  Pump();
  INPUT inputs[2]{};
  for (INPUT& input : inputs) {
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(keyCode);
  }
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
  Pump();
}

void ComToolWindowProbe::PressButton(std::string_view key) {
  const Control control = Current(false);
  LONG command = 0;
  if (control.probe->ButtonOfKey(win::Bstr(key).get(), &command) != S_OK) {
    Raise(err::kElementNotFound, "Toolbar");
  }
  const auto index =
      SendMessageW(control.toolbar, TB_COMMANDTOINDEX, static_cast<WPARAM>(command), 0);
  RECT rect{};
  SendMessageW(control.toolbar, TB_GETITEMRECT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(&rect));
  Press(control.toolbar, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, false,
        1);
}

std::optional<bool> ComToolWindowProbe::ButtonEnabled(std::string_view key) {
  const Control control = Current(false);
  LONG command = 0;
  if (control.probe->ButtonOfKey(win::Bstr(key).get(), &command) != S_OK) return std::nullopt;
  return SendMessageW(control.toolbar, TB_ISBUTTONENABLED, static_cast<WPARAM>(command), 0) != 0;
}

}  // namespace trevlin::testing
