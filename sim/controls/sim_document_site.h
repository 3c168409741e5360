// The simulated surface of a tool-window document: its size, its events, and the controls it
// makes for the document.
#pragma once

#include <cstdint>

#include "host/document_site.h"
#include "sim/clock/sim_timer.h"
#include "sim/clock/virtual_clock.h"
#include "sim/controls/sim_image_list.h"
#include "sim/controls/sim_toolbar.h"
#include "sim/controls/sim_tree_view.h"
#include "sim/faults/fault_injector.h"
#include "sim/system/window_handles.h"
#include "treeview/control_document_site.h"

namespace trevlin::sim {

// Every member checks its fault first.
class SimDocumentSite
    : public treeview::ControlDocumentSite<SimTreeView, SimToolbar, SimImageList, SimTimer> {
 public:
  // 3600 by 4095 twips until resized. The clock and the faults must outlive the site.
  SimDocumentSite(FaultInjector& faults, VirtualClock& clock, WindowHandles& handles);

  float ScaleWidth() override;
  float ScaleHeight() override;

  // The window around the document is resized: the new inner size, then Resize. A size below
  // zero raises 380.
  void Resize(float width, float height);
  void RaiseInitialize();
  void RaiseShow();
  void RaiseHide();
  // A click on the surface outside the controls: MouseDown (left), then Click.
  void UserClick();
  void UserMouseDown(int32_t button);

  // The controls made so far; nothing before their Create call.
  Ref<SimTreeView> tree_view() const { return treeView_; }
  Ref<SimToolbar> toolbar() const { return toolbar_; }
  Ref<SimImageList> image_list() const { return imageList_; }
  Ref<SimTimer> timer() const { return timer_; }

 private:
  Ref<SimTreeView> MakeTreeView() override;
  Ref<SimToolbar> MakeToolbar() override;
  Ref<SimImageList> MakeImageList() override;
  Ref<SimTimer> MakeTimer() override;

  FaultInjector& faults_;
  VirtualClock& clock_;
  WindowHandles& handles_;
  float width_ = 3600, height_ = 4095;
};

}  // namespace trevlin::sim
