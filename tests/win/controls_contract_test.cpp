// The contract of the tool window's controls, run on the Win32 ones: the site's surface open in a
// real window, so every change goes through the WC_TREEVIEW mirror, and the user's clicks sent as
// mouse input at the item's rectangle.
#include <cstring>
#include <string_view>

#include "tests/contract/controls_contract.h"
#include "win/com/module_count.h"
#include "win/control/win_document_site.h"
#include "win/system/win_system.h"

namespace trevlin::win {
namespace {

class WinControls {
 public:
  WinControls() {
    frame_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 500,
                             nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(frame_);
    site_.Open(frame_, RECT{0, 0, 380, 460});
  }
  ~WinControls() {
    site_.Close();
    DestroyWindow(frame_);
  }
  WinControls(const WinControls&) = delete;
  WinControls& operator=(const WinControls&) = delete;

  host::DocumentSite& Site() { return site_; }
  void UserClick(std::string_view key) { Press(key, false); }
  void UserRightClick(std::string_view key) { Press(key, true); }

 private:
  void Press(std::string_view key, bool right) {
    HWND tree = site_.tree()->hwnd();
    WinNode* node = site_.tree()->Find(key);
    ASSERT_TRUE(node && node->item) << key;
    RECT rect{};
    std::memcpy(&rect, &node->item, sizeof node->item);
    SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect));
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(tree, &point);
    SetCursorPos(point.x, point.y);
    static DWORD time = GetTickCount();
    time += 2 * GetDoubleClickTime();
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    inputs[0].mi.time = time;
    inputs[1].mi.time = time + 5;
    SendInput(2, inputs, sizeof(INPUT));
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }

  HWND frame_ = nullptr;
  WinDocumentSite site_{this, MakeRef<WinSystem>(ThisModule())};
};

}  // namespace
}  // namespace trevlin::win

namespace trevlin::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, TreeViewContract, win::WinControls);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, TreeViewEventsContract, win::WinControls);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ToolbarContract, win::WinControls);
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, ImageListContract, win::WinControls);

}  // namespace trevlin::testing
