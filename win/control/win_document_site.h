// host::DocumentSite of the tool window's control: its surface window, which holds the toolbar
// and the tree view, the document's events from that window, and the four controls.
#pragma once

#include <functional>

#include "host/document_site.h"
#include "host/system.h"
#include "treeview/control_document_site.h"
#include "win/control/win_image_list.h"
#include "win/control/win_toolbar.h"
#include "win/control/win_tree_view.h"
#include "win/windows_api.h"

namespace trevlin::win {

class WinDocumentSite
    : public treeview::ControlDocumentSite<WinTreeView, WinToolbar, WinImageList, host::Timer> {
 public:
  // identity is the control's canonical IUnknown: the document takes it as its own. Timers come
  // from system.
  WinDocumentSite(const void* identity, Ref<host::System> system);
  ~WinDocumentSite() override;
  WinDocumentSite(const WinDocumentSite&) = delete;
  WinDocumentSite& operator=(const WinDocumentSite&) = delete;

  const void* Identity() const override { return identity_; }

  // The inner size, in twips: the window's, or the extent the container gave while it has none.
  float ScaleWidth() override;
  float ScaleHeight() override;

  // The surface window, a child of parent at rect; raises when it cannot be made. Close
  // destroys it and keeps every control's state.
  void Open(HWND parent, const RECT& rect);
  void Close();
  void Move(const RECT& rect);
  HWND hwnd() const { return hwnd_; }
  // The size while there is no window (HIMETRIC, as IOleObject::SetExtent gives it).
  void SetExtent(SIZEL himetric) { extent_ = himetric; }
  SIZEL extent() const { return extent_; }

  // Raises Show or Hide when the window's visibility differs from what the document was told
  // last; Initialize once, when first asked.
  void CheckVisibility();
  void RaiseInitialize();
  // Draws the surface and its controls into dc at origin, as they would show on the screen.
  void Print(HDC dc, POINT origin);

  // Called when the tree takes the focus: the control becomes UI-active.
  void OnFocus(std::function<void()> handler) { onFocus_ = std::move(handler); }

  const Ref<WinTreeView>& tree() const { return treeView_; }
  const Ref<WinToolbar>& toolbar() const { return toolbar_; }
  const Ref<WinImageList>& images() const { return imageList_; }

 private:
  // The tree view and the toolbar open into the surface window when there is one.
  Ref<WinTreeView> MakeTreeView() override;
  Ref<WinToolbar> MakeToolbar() override;
  Ref<WinImageList> MakeImageList() override;
  Ref<host::Timer> MakeTimer() override;

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Layout();
  // The document's mouse events on the bare surface, in twips.
  void RaiseMouseDown(int32_t button, LPARAM position);

  const void* identity_;
  Ref<host::System> system_;
  std::function<void()> onFocus_;
  HWND hwnd_ = nullptr;
  int dpi_ = 96;
  SIZEL extent_{6350, 7224};  // 3600 by 4095 twips
  bool initialized_ = false;
  bool shown_ = false;  // what the document was told last
};

}  // namespace trevlin::win
