// host::Toolbar over a Win32 toolbar: image buttons with tooltips and enabled states. The
// buttons live here; the window, once the control has one, shows them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/controls.h"
#include "win/control/win_image_list.h"
#include "win/windows_api.h"

namespace trevlin::win {

class WinToolbar;

class WinToolbarButton : public host::ToolbarButton {
 public:
  WinToolbarButton(WinToolbar& toolbar, int commandId, std::string key, std::string image,
                   std::string toolTip)
      : toolbar_(&toolbar),
        commandId_(commandId),
        key_(std::move(key)),
        image_(std::move(image)),
        toolTip_(std::wstring()) {
    SetToolTip(toolTip);
  }

  std::string Key() override { return key_; }
  bool Enabled() override { return enabled_; }
  void SetEnabled(bool enabled) override;

  int commandId() const { return commandId_; }
  const std::string& image() const { return image_; }
  const std::wstring& toolTip() const { return toolTip_; }
  bool enabled() const { return enabled_; }
  // The toolbar has gone: the button keeps its state and shows nothing.
  void Detach() { toolbar_ = nullptr; }

 private:
  void SetToolTip(std::string_view toolTip);

  WinToolbar* toolbar_;
  int commandId_;
  std::string key_, image_;
  std::wstring toolTip_;
  bool enabled_ = true;
};

class WinToolbar : public host::Toolbar {
 public:
  WinToolbar() = default;
  ~WinToolbar() override;
  WinToolbar(const WinToolbar&) = delete;
  WinToolbar& operator=(const WinToolbar&) = delete;

  void SetImageList(const Ref<host::ImageList>& imageList) override;
  // A key already there raises 35602, an image the image list does not hold 35601.
  Ref<host::ToolbarButton> AddButton(std::string_view key, std::string_view image,
                                     std::string_view toolTip) override;
  Ref<host::ToolbarButton> Buttons(std::string_view key) override;
  void OnButtonClick(std::function<void(const Ref<host::ToolbarButton>& button)> handler) override;

  // The window: made as a child of parent at the given DPI, its height in pixels; Close destroys
  // it and keeps the buttons.
  void Open(HWND parent, int dpi);
  void Close();
  HWND hwnd() const { return hwnd_; }
  int Height() const;

  // From the parent's window procedure: a button's WM_COMMAND (true when it was one) and the
  // tooltips' TTN_GETDISPINFO.
  bool OnCommand(int commandId);
  bool OnNotify(NMHDR& header);

  // The button of a command id, or of a key; nothing when there is none.
  Ref<WinToolbarButton> ButtonOfCommand(int commandId) const;
  Ref<WinToolbarButton> Find(std::string_view key) const;

  // A button's enabled state changed.
  void ShowEnabled(const WinToolbarButton& button);

 private:
  void AddToWindow(const WinToolbarButton& button);

  std::vector<Ref<WinToolbarButton>> buttons_;
  Ref<WinImageList> images_;
  std::function<void(const Ref<host::ToolbarButton>&)> handler_;
  HWND hwnd_ = nullptr;
  int iconSize_ = 16;
};

}  // namespace trevlin::win
