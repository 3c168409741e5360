// The toolbar's buttons, its window and its clicks.
#include "win/control/win_toolbar.h"

#include "runtime/error.h"
#include "runtime/text.h"
#include "win/com/com_guard.h"
#include "win/com/module_count.h"
#include "win/com/utf16.h"
#include "win/control/dpi.h"

namespace trevlin::win {

namespace {
constexpr std::string_view kSource = "Toolbar";
// Command ids of the buttons, in the order they are added.
constexpr int kFirstCommand = 1000;
}  // namespace

void WinToolbarButton::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (toolbar_) toolbar_->ShowEnabled(*this);
}

void WinToolbarButton::SetToolTip(std::string_view toolTip) {
  toolTip_ = Utf16FromUtf8(toolTip);
}

WinToolbar::~WinToolbar() {
  Close();
  for (const Ref<WinToolbarButton>& button : buttons_) button->Detach();
}

void WinToolbar::SetImageList(const Ref<host::ImageList>& imageList) {
  images_ = RefCast<WinImageList>(imageList);
  if (hwnd_ && images_)
    SendMessageW(hwnd_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_->Handle(iconSize_)));
}

Ref<host::ToolbarButton> WinToolbar::AddButton(std::string_view key, std::string_view image,
                                               std::string_view toolTip) {
  if (Find(key)) Raise(err::kKeyNotUnique, kSource);
  if (images_ && !image.empty() && !images_->Holds(image)) Raise(err::kElementNotFound, kSource);
  const int commandId = kFirstCommand + static_cast<int>(buttons_.size());
  auto button = MakeRef<WinToolbarButton>(*this, commandId, std::string(key), std::string(image),
                                          std::string(toolTip));
  buttons_.push_back(button);
  if (hwnd_) AddToWindow(*button);
  return button;
}

Ref<host::ToolbarButton> WinToolbar::Buttons(std::string_view key) {
  Ref<WinToolbarButton> button = Find(key);
  if (!button) Raise(err::kElementNotFound, kSource);
  return button;
}

void WinToolbar::OnButtonClick(std::function<void(const Ref<host::ToolbarButton>&)> handler) {
  handler_ = std::move(handler);
}

Ref<WinToolbarButton> WinToolbar::Find(std::string_view key) const {
  for (const Ref<WinToolbarButton>& button : buttons_) {
    if (EqualsIgnoreCase(button->Key(), key)) return button;
  }
  return nullptr;
}

Ref<WinToolbarButton> WinToolbar::ButtonOfCommand(int commandId) const {
  for (const Ref<WinToolbarButton>& button : buttons_) {
    if (button->commandId() == commandId) return button;
  }
  return nullptr;
}

void WinToolbar::Open(HWND parent, int dpi) {
  Close();
  iconSize_ = ScaledIconSize(dpi);
  hwnd_ = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"",
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT |
                              TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN,
                          0, 0, 0, 0, parent, nullptr, ThisModule(), nullptr);
  if (!hwnd_) Raise(err::kUnspecified, kSource, "The toolbar window could not be made");
  SendMessageW(hwnd_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(hwnd_, TB_SETBITMAPSIZE, 0, MAKELPARAM(iconSize_, iconSize_));
  if (images_)
    SendMessageW(hwnd_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_->Handle(iconSize_)));
  for (const Ref<WinToolbarButton>& button : buttons_) AddToWindow(*button);
}

void WinToolbar::Close() {
  if (!hwnd_) return;
  DestroyWindow(hwnd_);
  hwnd_ = nullptr;
}

int WinToolbar::Height() const {
  if (!hwnd_) return 0;
  // The buttons' height with the toolbar's own padding around them.
  const DWORD size = static_cast<DWORD>(SendMessageW(hwnd_, TB_GETBUTTONSIZE, 0, 0));
  return HIWORD(size) + 4;
}

void WinToolbar::AddToWindow(const WinToolbarButton& button) {
  TBBUTTON item{};
  item.iBitmap = images_ ? images_->IndexOf(button.image()) : I_IMAGENONE;
  if (item.iBitmap < 0) item.iBitmap = I_IMAGENONE;
  item.idCommand = button.commandId();
  item.fsState = static_cast<BYTE>(button.enabled() ? TBSTATE_ENABLED : 0);
  item.fsStyle = BTNS_BUTTON;
  SendMessageW(hwnd_, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&item));
}

void WinToolbar::ShowEnabled(const WinToolbarButton& button) {
  if (hwnd_)
    SendMessageW(hwnd_, TB_ENABLEBUTTON, button.commandId(), MAKELPARAM(button.enabled(), 0));
}

bool WinToolbar::OnCommand(int commandId) {
  const Ref<WinToolbarButton> button = ButtonOfCommand(commandId);
  if (!button) return false;
  // A disabled button sends nothing; one disabled since the click does nothing either.
  const auto handler = handler_;
  if (button->enabled() && handler) handler(button);
  return true;
}

bool WinToolbar::OnNotify(NMHDR& header) {
  if (header.code != TTN_GETDISPINFOW) return false;
  auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
  const Ref<WinToolbarButton> button = ButtonOfCommand(static_cast<int>(header.idFrom));
  if (!button) return false;
  info.lpszText = const_cast<wchar_t*>(button->toolTip().c_str());
  info.hinst = nullptr;
  return true;
}

}  // namespace trevlin::win
