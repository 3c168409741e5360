// host::DocumentSite's part that every implementation of the tool window's surface shares: the
// document's events, and its four controls made once each. What differs is in the hooks: the
// member hook (the simulated surface checks its faults there) and the making of each control (the
// Win32 surface opens it into its window).
#pragma once

#include <string_view>
#include <utility>

#include "host/document_site.h"
#include "runtime/ref.h"
#include "treeview/member_hook.h"

namespace trevlin::treeview {

template <class TreeViewControl, class ToolbarControl, class ImageListControl, class TimerControl>
class ControlDocumentSite : public host::DocumentSite {
 public:
  void SetEvents(host::DocumentEvents events) final {
    Enter("Events");
    events_ = std::move(events);
  }
  // Each made on the first call; later calls give the same one.
  Ref<host::TreeView> CreateTreeView() final {
    Enter("CreateTreeView");
    if (!treeView_) treeView_ = MakeTreeView();
    return treeView_;
  }
  Ref<host::Toolbar> CreateToolbar() final {
    Enter("CreateToolbar");
    if (!toolbar_) toolbar_ = MakeToolbar();
    return toolbar_;
  }
  Ref<host::ImageList> CreateImageList() final {
    Enter("CreateImageList");
    if (!imageList_) imageList_ = MakeImageList();
    return imageList_;
  }
  Ref<host::Timer> CreateTimer() final {
    Enter("CreateTimer");
    if (!timer_) timer_ = MakeTimer();
    return timer_;
  }

 protected:
  // The hook, when given, must outlive the site; it is entered as the object "UserDocument".
  explicit ControlDocumentSite(MemberHook* hook) : hook_(hook) {}

  void Enter(std::string_view member) {
    if (hook_) hook_->Entering("UserDocument", member);
  }

  // Each control, made on its first Create call.
  virtual Ref<TreeViewControl> MakeTreeView() = 0;
  virtual Ref<ToolbarControl> MakeToolbar() = 0;
  virtual Ref<ImageListControl> MakeImageList() = 0;
  virtual Ref<TimerControl> MakeTimer() = 0;

  host::DocumentEvents events_;
  // The controls made so far; nothing before their Create call.
  Ref<TreeViewControl> treeView_;
  Ref<ToolbarControl> toolbar_;
  Ref<ImageListControl> imageList_;
  Ref<TimerControl> timer_;

 private:
  MemberHook* hook_;
};

}  // namespace trevlin::treeview
