// The simulated document surface: its size, its events raised, and the controls it makes.
#include "sim/controls/sim_document_site.h"

#include <string_view>

#include "runtime/error.h"
#include "treeview/raise_event.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kType = "UserDocument";
}

SimDocumentSite::SimDocumentSite(FaultInjector& faults, VirtualClock& clock, WindowHandles& handles)
    : ControlDocumentSite(&faults), faults_(faults), clock_(clock), handles_(handles) {}

float SimDocumentSite::ScaleWidth() {
  faults_.Check(kType, "ScaleWidth");
  return width_;
}

float SimDocumentSite::ScaleHeight() {
  faults_.Check(kType, "ScaleHeight");
  return height_;
}

Ref<SimTreeView> SimDocumentSite::MakeTreeView() {
  return MakeRef<SimTreeView>(faults_, handles_.Next());
}

Ref<SimToolbar> SimDocumentSite::MakeToolbar() {
  return MakeRef<SimToolbar>(faults_);
}

Ref<SimImageList> SimDocumentSite::MakeImageList() {
  return MakeRef<SimImageList>(faults_);
}

Ref<SimTimer> SimDocumentSite::MakeTimer() {
  return MakeRef<SimTimer>(clock_, faults_);
}

void SimDocumentSite::Resize(float width, float height) {
  if (width < 0 || height < 0) Raise(err::kInvalidPropertyValue, kType);
  width_ = width;
  height_ = height;
  treeview::RaiseEvent(events_.Resize);
}

void SimDocumentSite::RaiseInitialize() {
  treeview::RaiseEvent(events_.Initialize);
}
void SimDocumentSite::RaiseShow() {
  treeview::RaiseEvent(events_.Show);
}
void SimDocumentSite::RaiseHide() {
  treeview::RaiseEvent(events_.Hide);
}

void SimDocumentSite::UserClick() {
  treeview::RaiseEvent(events_.MouseDown, host::vbLeftButton, 0, 0.0f, 0.0f);
  treeview::RaiseEvent(events_.Click);
}

void SimDocumentSite::UserMouseDown(int32_t button) {
  treeview::RaiseEvent(events_.MouseDown, button, 0, 0.0f, 0.0f);
}

}  // namespace trevlin::sim
