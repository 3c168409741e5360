// The simulated document surface: size, events and control factories.
#include "sim/controls/sim_document_site.h"

#include <utility>

#include "runtime/error.h"
#include "treeview/raise_event.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kType = "UserDocument";
}

SimDocumentSite::SimDocumentSite(FaultInjector& faults, VirtualClock& clock, WindowHandles& handles)
    : faults_(faults), clock_(clock), handles_(handles) {}

float SimDocumentSite::ScaleWidth() {
  faults_.Check(kType, "ScaleWidth");
  return width_;
}

float SimDocumentSite::ScaleHeight() {
  faults_.Check(kType, "ScaleHeight");
  return height_;
}

void SimDocumentSite::SetEvents(host::DocumentEvents events) {
  faults_.Check(kType, "Events");
  events_ = std::move(events);
}

Ref<host::TreeView> SimDocumentSite::CreateTreeView() {
  faults_.Check(kType, "CreateTreeView");
  if (!treeView_) treeView_ = MakeRef<SimTreeView>(faults_, handles_.Next());
  return treeView_;
}

Ref<host::Toolbar> SimDocumentSite::CreateToolbar() {
  faults_.Check(kType, "CreateToolbar");
  if (!toolbar_) toolbar_ = MakeRef<SimToolbar>(faults_);
  return toolbar_;
}

Ref<host::ImageList> SimDocumentSite::CreateImageList() {
  faults_.Check(kType, "CreateImageList");
  if (!imageList_) imageList_ = MakeRef<SimImageList>(faults_);
  return imageList_;
}

Ref<host::Timer> SimDocumentSite::CreateTimer() {
  faults_.Check(kType, "CreateTimer");
  if (!timer_) timer_ = MakeRef<SimTimer>(clock_, faults_);
  return timer_;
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
