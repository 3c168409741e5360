// The document's controls, its own events and the layout of the tree.
#include "tree/doc_trevlin.h"

#include "addin/error_handling.h"
#include "tree/node_model.h"

namespace trevlin::tree {

using addin::HostEntry;
using addin::Try;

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

docTrevlin::docTrevlin(std::shared_ptr<addin::mGlobal> global, Ref<host::DocumentSite> site)
    : g_(std::move(global)), site_(std::move(site)) {
  CreateControls();
  InstallEvents();
}

// The controls as the document was designed: images, buttons, a stopped timer.
void docTrevlin::CreateControls() {
  ilIcons = site_->CreateImageList();
  for (std::string_view key : kImageKeys) ilIcons->Add(key);
  tbView = site_->CreateToolbar();
  tbView->SetImageList(ilIcons);
  for (const ToolbarButtonInfo& button : kToolbarButtons) {
    tbView->AddButton(button.key, button.image, button.key);
  }
  tvProject = site_->CreateTreeView();
  Timer1 = site_->CreateTimer();
  Timer1->SetInterval(0);
}

// Every handler is an entry from the host: nothing but the runtime error leaves it.
void docTrevlin::InstallEvents() {
  host::DocumentEvents events;
  events.Initialize = [this] { HostEntry([this] { UserDocument_Initialize(); }); };
  events.Resize = [this] { HostEntry([this] { UserDocument_Resize(); }); };
  events.Show = [this] { HostEntry([this] { UserDocument_Show(); }); };
  events.Hide = [this] { HostEntry([this] { UserDocument_Hide(); }); };
  events.Click = [this] { HostEntry([this] { UserDocument_Click(); }); };
  events.MouseDown = [this](int32_t, int32_t, float, float) {
    HostEntry([this] { UserDocument_MouseDown(); });
  };
  site_->SetEvents(std::move(events));

  host::TreeViewEvents tree;
  tree.Expand = [this](const Ref<host::Node>& node) {
    HostEntry([this, &node] { tvProject_Expand(node); });
  };
  tree.NodeClick = [this](const Ref<host::Node>& node) {
    HostEntry([this, &node] { tvProject_NodeClick(node); });
  };
  tree.DblClick = [this] { HostEntry([this] { tvProject_DblClick(); }); };
  tree.MouseDown = [this](int32_t button, int32_t, float, float) {
    HostEntry([this, button] { tvProject_MouseDown(button); });
  };
  tree.MouseUp = [this](int32_t, int32_t, float, float) {
    HostEntry([this] { tvProject_MouseUp(); });
  };
  tree.Click = [this] { HostEntry([this] { tvProject_Click(); }); };
  tree.KeyUp = [this](int32_t keyCode, int32_t shift) {
    HostEntry([this, keyCode, shift] { tvProject_KeyUp(keyCode, shift); });
  };
  tvProject->SetEvents(std::move(tree));
  tbView->OnButtonClick([this](const Ref<host::ToolbarButton>& button) {
    HostEntry([this, &button] { tbView_ButtonClick(button); });
  });
  Timer1->OnTimer([this] { HostEntry([this] { Timer1_Timer(); }); });
}

// Not handled.
void docTrevlin::UserDocument_Initialize() {
  PopUpMenuCreate();
  UserDocument_Resize();
}

// Silent continue: a window smaller than the margins refuses a size, and the other still goes.
void docTrevlin::UserDocument_Resize() {
  Try([&] {
    const float width = site_->ScaleWidth() - 2.0f * tvProject->Left();
    tvProject->SetWidth(width);
  });
  Try([&] {
    const float height = site_->ScaleHeight() - tvProject->Top();
    tvProject->SetHeight(height);
  });
}

// Not handled.
void docTrevlin::UserDocument_Show() {
  if (mfInitialized) Timer1->SetInterval(kTrackingInterval);
  ++mlOpenCount;
}

// Not handled.
void docTrevlin::UserDocument_Hide() {
  Timer1->SetInterval(0);
}

void docTrevlin::UserDocument_Click() {
  mfRightButton = false;
}

void docTrevlin::UserDocument_MouseDown() {
  mfRightButton = false;
}

}  // namespace trevlin::tree
