// The test host's part of the editor's CreateToolWindow: a real top-level window with a client
// site, an in-place site and frame, a control site and ambient properties, hosting the ActiveX
// control that it creates by ProgID from the registration, aggregated inside an extender of its
// own.
#pragma once

#include <string>
#include <string_view>

#include "win/com/com_ptr.h"
#include "win/windows_api.h"

namespace trevlin::testing {

class ContainerSite;
class ControlExtender;

class ToolWindowContainer {
 public:
  // The control of progId, in-place active in a hidden window whose client area is width by
  // height pixels. Raises when COM cannot create it or it refuses to activate.
  ToolWindowContainer(std::string_view progId, int width, int height);
  // Deactivates and closes the control and lets go of it, then destroys the window.
  ~ToolWindowContainer();
  ToolWindowContainer(const ToolWindowContainer&) = delete;
  ToolWindowContainer& operator=(const ToolWindowContainer&) = delete;

  // What the editor hands the add-in back as DocObj.
  win::ComPtr<IDispatch> Dispatch() const;
  win::ComPtr<IOleObject> Control() const { return control_; }
  HWND frame() const { return frame_; }

  void SetCaption(std::string_view caption);
  // As the editor shows and hides a tool window: the frame, then the control's verb.
  void Show();
  void Hide();
  bool Visible() const { return IsWindowVisible(frame_) != FALSE; }
  // The client area becomes width by height pixels; the control follows.
  void Resize(int width, int height);

  // The container's key routing, for its message loop: the active object sees key messages
  // first; the keys it does not claim and that the editor keeps for itself (arrows, Tab, Enter)
  // are eaten. True when the message is taken.
  bool PreTranslate(MSG& message);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void PlaceControl();

  HWND frame_ = nullptr;
  win::ComPtr<ContainerSite> site_;
  win::ComPtr<ControlExtender> extender_;
  win::ComPtr<IOleObject> control_;
};

}  // namespace trevlin::testing
