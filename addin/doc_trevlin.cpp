// The document's controls, the wiring of their events, and its own events.
#include "addin/doc_trevlin.h"

#include <array>
#include <string_view>

#include "base/error_handling.h"
#include "tree/node_lookup.h"
#include "tree/node_model.h"

namespace trevlin::addin {

using base::HostEntry;
using base::Try;

namespace {

struct ToolbarButtonInfo {
  std::string_view key;
  std::string_view image;
};
constexpr std::array<ToolbarButtonInfo, 4> kToolbarButtons{{
    {"View Code", "Code"},
    {"View Object", "Object"},
    {"Add Procedure", "Add Procedure"},
    {"Add Property", "Add Property"},
}};

}  // namespace

docTrevlin::docTrevlin(std::shared_ptr<base::mGlobal> global, Ref<host::DocumentSite> site)
    : g_(std::move(global)),
      site_(std::move(site)),
      folders_(*g_, state_),
      procedures_(*g_, state_),
      tree_(*g_, state_, folders_),
      navigation_(*g_, state_),
      changes_(*g_, state_, tree_, folders_),
      tracking_(*g_, state_, changes_, procedures_, navigation_),
      commands_(*g_, state_, items_, navigation_, procedures_),
      contextMenu_(*g_, state_, items_, commands_) {
  CreateControls();
  InstallEvents();
}

docTrevlin::~docTrevlin() {
  Try([&] { site_->SetEvents({}); });
  Try([&] { state_.tvProject->SetEvents({}); });
  Try([&] { state_.tbView->OnButtonClick({}); });
  Try([&] { state_.Timer1->SetInterval(0); });
  Try([&] { state_.Timer1->OnTimer({}); });
}

Ref<host::VBComponent> docTrevlin::VBComponentGet(const std::string& strVBComponentNodeKey) const {
  return tree::VBComponentGet(g_->gVBE, strVBComponentNodeKey);
}

// The controls as the document was designed: images, buttons, a stopped timer.
void docTrevlin::CreateControls() {
  state_.ilIcons = site_->CreateImageList();
  for (std::string_view key : tree::kImageKeys) state_.ilIcons->Add(key);
  state_.tbView = site_->CreateToolbar();
  state_.tbView->SetImageList(state_.ilIcons);
  for (const ToolbarButtonInfo& button : kToolbarButtons) {
    state_.tbView->AddButton(button.key, button.image, button.key);
  }
  state_.tvProject = site_->CreateTreeView();
  state_.Timer1 = site_->CreateTimer();
  state_.Timer1->SetInterval(0);
}

// Every handler is an entry from the host: nothing but the runtime error leaves it.
void docTrevlin::InstallEvents() {
  host::DocumentEvents events;
  events.Initialize = [this] { HostEntry(*g_, "docTrevlin.UserDocument_Initialize", [this] { UserDocument_Initialize(); }); };
  events.Resize = [this] { HostEntry(*g_, "docTrevlin.UserDocument_Resize", [this] { UserDocument_Resize(); }); };
  events.Show = [this] { HostEntry(*g_, "docTrevlin.UserDocument_Show", [this] { UserDocument_Show(); }); };
  events.Hide = [this] { HostEntry(*g_, "docTrevlin.UserDocument_Hide", [this] { UserDocument_Hide(); }); };
  events.Click = [this] { HostEntry(*g_, "docTrevlin.UserDocument_Click", [this] { contextMenu_.ClearRightButton(); }); };
  events.MouseDown = [this](int32_t, int32_t, float, float) {
    HostEntry(*g_, "docTrevlin.UserDocument_MouseDown", [this] { contextMenu_.ClearRightButton(); });
  };
  site_->SetEvents(std::move(events));

  host::TreeViewEvents tree;
  tree.Expand = [this](const Ref<host::Node>& node) {
    HostEntry(*g_, "docTrevlin.tvProject_Expand", [this, &node] { procedures_.tvProject_Expand(node); });
  };
  tree.NodeClick = [this](const Ref<host::Node>& node) {
    HostEntry(*g_, "docTrevlin.tvProject_NodeClick", [this, &node] { navigation_.tvProject_NodeClick(node); });
  };
  tree.DblClick = [this] { HostEntry(*g_, "docTrevlin.tvProject_DblClick", [this] { navigation_.tvProject_DblClick(); }); };
  tree.MouseDown = [this](int32_t button, int32_t, float, float) {
    HostEntry(*g_, "docTrevlin.tvProject_MouseDown", [this, button] { contextMenu_.tvProject_MouseDown(button); });
  };
  tree.MouseUp = [](int32_t, int32_t, float, float) {};
  tree.Click = [this] { HostEntry(*g_, "docTrevlin.tvProject_Click", [this] { contextMenu_.tvProject_Click(); }); };
  tree.KeyUp = [this](int32_t keyCode, int32_t shift) {
    HostEntry(*g_, "docTrevlin.tvProject_KeyUp", [this, keyCode, shift] { navigation_.tvProject_KeyUp(keyCode, shift); });
  };
  state_.tvProject->SetEvents(std::move(tree));
  state_.tbView->OnButtonClick([this](const Ref<host::ToolbarButton>& button) {
    HostEntry(*g_, "docTrevlin.tbView_ButtonClick", [this, &button] { commands_.tbView_ButtonClick(button); });
  });
  state_.Timer1->OnTimer([this] { base::TimerEntry(*g_, "docTrevlin.Timer1_Timer", [this] { tracking_.Timer1_Timer(); }); });
}

// Not handled.
void docTrevlin::UserDocument_Initialize() {
  contextMenu_.PopUpMenuCreate();
  UserDocument_Resize();
}

// Silent continue: a window smaller than the margins refuses a size, and the other still goes.
void docTrevlin::UserDocument_Resize() {
  Try([&] {
    const float width = site_->ScaleWidth() - 2.0f * state_.tvProject->Left();
    state_.tvProject->SetWidth(width);
  });
  Try([&] {
    const float height = site_->ScaleHeight() - state_.tvProject->Top();
    state_.tvProject->SetHeight(height);
  });
}

// Not handled.
void docTrevlin::UserDocument_Show() {
  if (state_.mfInitialized) state_.Timer1->SetInterval(tree::ExplorerState::kTrackingInterval);
  ++mlOpenCount;
}

// Not handled.
void docTrevlin::UserDocument_Hide() {
  state_.Timer1->SetInterval(0);
}

}  // namespace trevlin::addin
