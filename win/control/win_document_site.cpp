// The control's surface window: layout, the document's events and the controls' messages.
#include "win/control/win_document_site.h"

#include "runtime/error.h"
#include "treeview/raise_event.h"
#include "win/com/com_guard.h"
#include "win/com/module_count.h"
#include "win/control/dpi.h"

namespace trevlin::win {

namespace {

constexpr wchar_t kClassName[] = L"TrevlinToolWindow";
constexpr std::string_view kSource = "UserDocument";
constexpr float kHimetricPerInch = 2540.0f;

// The class is registered with the first surface and removed with the last, so an unloaded
// module leaves no class that points into it.
int gSurfaces = 0;

void RegisterSurfaceClass(WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ThisModule();
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    Raise(err::kUnspecified, kSource, "The tool window's class was refused");
  }
}

}  // namespace

WinDocumentSite::WinDocumentSite(const void* identity, Ref<host::System> system)
    : ControlDocumentSite(nullptr), identity_(identity), system_(std::move(system)) {}

WinDocumentSite::~WinDocumentSite() {
  Close();
}

float WinDocumentSite::ScaleWidth() {
  if (!hwnd_) return static_cast<float>(extent_.cx) * kTwipsPerInch / kHimetricPerInch;
  RECT client{};
  GetClientRect(hwnd_, &client);
  return TwipsOfPixels(client.right, dpi_);
}

float WinDocumentSite::ScaleHeight() {
  if (!hwnd_) return static_cast<float>(extent_.cy) * kTwipsPerInch / kHimetricPerInch;
  RECT client{};
  GetClientRect(hwnd_, &client);
  return TwipsOfPixels(client.bottom, dpi_);
}

// The control is the site's before it opens: the messages that opening sends reach the surface,
// which finds the control by it.
Ref<WinTreeView> WinDocumentSite::MakeTreeView() {
  treeView_ = MakeRef<WinTreeView>();
  treeView_->OnFocus([this] {
    if (onFocus_) onFocus_();
  });
  if (hwnd_) treeView_->Open(hwnd_, dpi_);
  return treeView_;
}

Ref<WinToolbar> WinDocumentSite::MakeToolbar() {
  toolbar_ = MakeRef<WinToolbar>();
  if (hwnd_) toolbar_->Open(hwnd_, dpi_);
  return toolbar_;
}

Ref<WinImageList> WinDocumentSite::MakeImageList() {
  return MakeRef<WinImageList>();
}

Ref<host::Timer> WinDocumentSite::MakeTimer() {
  return system_->CreateTimer();
}

void WinDocumentSite::Open(HWND parent, const RECT& rect) {
  if (hwnd_) return Move(rect);
  if (gSurfaces == 0) RegisterSurfaceClass(&WinDocumentSite::Procedure);
  ++gSurfaces;
  // The window knows its site from its first message on (WM_NCCREATE).
  CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, ThisModule(),
                  this);
  if (!hwnd_) {
    if (--gSurfaces == 0) UnregisterClassW(kClassName, ThisModule());
    Raise(err::kUnspecified, kSource, "The tool window could not be made");
  }
  dpi_ = DpiOf(hwnd_);
  if (toolbar_) toolbar_->Open(hwnd_, dpi_);
  if (treeView_) treeView_->Open(hwnd_, dpi_);
  Layout();
}

void WinDocumentSite::Close() {
  if (!hwnd_) return;
  if (treeView_) treeView_->Close();
  if (toolbar_) toolbar_->Close();
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
  hwnd_ = nullptr;
  if (--gSurfaces == 0) UnregisterClassW(kClassName, ThisModule());
  CheckVisibility();
}

void WinDocumentSite::Move(const RECT& rect) {
  if (hwnd_) {
    MoveWindow(hwnd_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
  }
}

void WinDocumentSite::CheckVisibility() {
  const bool visible = hwnd_ && IsWindowVisible(hwnd_);
  if (visible == shown_ || !initialized_) return;
  shown_ = visible;
  treeview::RaiseEvent(visible ? events_.Show : events_.Hide);
}

void WinDocumentSite::RaiseInitialize() {
  if (initialized_) return;
  initialized_ = true;
  treeview::RaiseEvent(events_.Initialize);
  CheckVisibility();
}

// The toolbar across the top; the tree where the document placed it.
void WinDocumentSite::Layout() {
  RECT client{};
  GetClientRect(hwnd_, &client);
  if (toolbar_ && toolbar_->hwnd()) {
    MoveWindow(toolbar_->hwnd(), 0, 0, client.right, toolbar_->Height(), TRUE);
  }
}

void WinDocumentSite::RaiseMouseDown(int32_t button, LPARAM position) {
  const float x = TwipsOfPixels(static_cast<short>(LOWORD(position)), dpi_);
  const float y = TwipsOfPixels(static_cast<short>(HIWORD(position)), dpi_);
  treeview::RaiseEvent(events_.MouseDown, button, 0, x, y);
}

void WinDocumentSite::Print(HDC dc, POINT origin) {
  if (!hwnd_) return;
  const auto printWindow = [&](HWND window) {
    if (!window || !IsWindowVisible(window)) return;
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, hwnd_, reinterpret_cast<POINT*>(&rect), 2);
    POINT before{};
    SetViewportOrgEx(dc, origin.x + rect.left, origin.y + rect.top, &before);
    SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(dc),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    SetViewportOrgEx(dc, before.x, before.y, nullptr);
  };
  RECT client{};
  GetClientRect(hwnd_, &client);
  OffsetRect(&client, origin.x, origin.y);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  if (toolbar_) printWindow(toolbar_->hwnd());
  if (treeView_) printWindow(treeView_->hwnd());
}

LRESULT CALLBACK WinDocumentSite::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created =
        static_cast<WinDocumentSite*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    created->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<WinDocumentSite*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  if (!RunGuarded("tool window", [&] { result = self->Handle(message, wParam, lParam); })) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return result;
}

LRESULT WinDocumentSite::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      if (initialized_) treeview::RaiseEvent(events_.Resize);
      return 0;
    case WM_WINDOWPOSCHANGED:
      if (reinterpret_cast<WINDOWPOS*>(lParam)->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) {
        CheckVisibility();
      }
      break;
    case WM_NOTIFY: {
      auto& header = *reinterpret_cast<NMHDR*>(lParam);
      if (treeView_ && header.hwndFrom == treeView_->hwnd()) return treeView_->OnNotify(header);
      if (toolbar_ && toolbar_->OnNotify(header)) return 0;
      break;
    }
    case WM_COMMAND:
      if (toolbar_ && reinterpret_cast<HWND>(lParam) == toolbar_->hwnd() &&
          toolbar_->OnCommand(LOWORD(wParam))) {
        return 0;
      }
      break;
    case WM_LBUTTONDOWN:
      RaiseMouseDown(host::vbLeftButton, lParam);
      return 0;
    case WM_RBUTTONDOWN:
      RaiseMouseDown(host::vbRightButton, lParam);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      treeview::RaiseEvent(events_.Click);
      return 0;
    case WM_SETFOCUS:
      if (treeView_ && treeView_->hwnd()) SetFocus(treeView_->hwnd());
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace trevlin::win
