// Connection and disconnection, the "Qel Trevlin" menu command and the tool window's creation.
#include "addin/connect.h"

#include <utility>

#include "addin/frm_timer.h"
#include "addin/trevlin_server.h"
#include "base/editor_controls.h"
#include "base/error_handling.h"

namespace trevlin::addin {

using base::HostEntry;
using base::ReportingScope;
using base::Try;

namespace {
constexpr std::string_view kCaption = "Qel Trevlin";
// The tag of the menu button: how a connection finds the buttons an earlier one left behind.
constexpr std::string_view kMenuTag = host::kConnectProgId;

// Deletes every control of the bar tagged as this add-in's, from the last to the first.
void RemoveOwnControls(const Ref<host::CommandBarControls>& controls) {
  for (int32_t i = controls->Count(); i >= 1; --i) {
    Try([&] {
      Ref<host::CommandBarControl> control = controls->Item(i);
      if (control->Tag() == kMenuTag) control->Delete();
    });
  }
}

}  // namespace

Connect::Connect(std::shared_ptr<base::mGlobal> global, std::weak_ptr<TrevlinServer> server)
    : g_(std::move(global)), server_(std::move(server)) {}

void Connect::OnConnection(const Ref<host::VBE>& application, int32_t /*connectMode*/,
                           const Ref<host::AddIn>& addInInst) {
  HostEntry(*g_, "Connect.AddinInstance_OnConnection",
            [&] { AddinInstance_OnConnection(application, addInInst); });
}

void Connect::OnDisconnection(int32_t /*removeMode*/) {
  HostEntry(*g_, "Connect.AddinInstance_OnDisconnection", [&] { AddinInstance_OnDisconnection(); });
}

// Reporting; leaves at the first failure. The instance is kept, so the menu button can make the
// tool window later when making it failed here; a button that could not be connected goes. A button
// an earlier connection left on the menu (its deletion failed) goes before the new one is added,
// found by its tag.
void Connect::AddinInstance_OnConnection(const Ref<host::VBE>& Application,
                                         const Ref<host::AddIn>& AddInInst) {
  ReportingScope proc(*g_, "Connect.AddinInstance_OnConnection", ReportingScope::After::kLeave);
  Ref<host::Events> events;
  addInInst_ = AddInInst;
  proc.At(10, [&] {
    g_->gVBE = Application;
    g_->gTimerForm = MakeRef<frmTimer>(g_);
  });
  // An editor without an Add-Ins menu (reported once) gets the tool window without the button.
  bool menu = true;
  proc.At(20, [&] {
    Ref<host::CommandBarControls> controls =
        base::AddInsControls(*g_, "Connect.AddinInstance_OnConnection");
    menu = controls != nullptr;
    if (!menu) return;
    RemoveOwnControls(controls);
    mnuTrevlin = controls->Add(host::msoControlButton);
  });
  if (menu) {
    proc.At(30, [&] {
      mnuTrevlin->SetCaption(kCaption);
      mnuTrevlin->SetTag(kMenuTag);
    });
    proc.At(40, [&] { events = g_->gVBE->Events(); });
    proc.At(60, [&] {
      mnuhTrevlin = events->CommandBarEvents(mnuTrevlin);
      mnuhTrevlin->OnClick([this](const Ref<host::CommandBarControl>&, bool&, bool&) {
        HostEntry(*g_, "Connect.mnuhTrevlin_Click", [this] { mnuhTrevlin_Click(); });
      });
    });
  }
  if (proc.left()) {
    // A button that would do nothing when clicked is taken away; the next connection adds it.
    mnuhTrevlin = nullptr;
    if (mnuTrevlin) Try([&] { std::exchange(mnuTrevlin, nullptr)->Delete(); });
    return;
  }
  proc.At(70, [&] { TrevlinToolWindowCreate(AddInInst); });
}

// Reporting; leaves at the first failure.
void Connect::TrevlinToolWindowCreate(const Ref<host::AddIn>& AddInInst) {
  ReportingScope proc(*g_, "Connect.TrevlinToolWindowCreate", ReportingScope::After::kLeave);
  std::string progId;
  std::string position;
  proc.At(10, [&] { progId = host::kDocumentProgId; });
  proc.At(20, [&] { position = std::string("Trevlin") + "Trevlin"; });
  proc.At(30, [&] {
    Ref<Object> document;
    Ref<host::Window> window =
        g_->gVBE->Windows()->CreateToolWindow(AddInInst, progId, kCaption, position, document);
    g_->gToolWindow = window;
    const std::shared_ptr<TrevlinServer> server = server_.lock();
    g_->gExplorer = server ? server->DocumentFor(document) : nullptr;
    // A new window's tree is built at the watcher's next tick, whatever file it saw before.
    g_->gstrActiveFile.clear();
  });
}

// Not handled (a failure is reported by the entry). Makes the tool window first when making it
// failed at connection.
void Connect::mnuhTrevlin_Click() {
  if (!g_->gToolWindow) TrevlinToolWindowCreate(addInInst_);
  if (g_->gToolWindow) g_->gToolWindow->SetVisible(true);
}

// Not handled (a failure is reported by the entry). The menu button goes and the watcher stops;
// the tool window stays as it is. A watcher left running would keep the file marker it last
// saw, so a later connection's new window would never be built.
void Connect::AddinInstance_OnDisconnection() {
  if (g_->gTimerForm) {
    Try([&] { g_->gTimerForm->SetInterval(0); });
    g_->gTimerForm = nullptr;
  }
  g_->gstrActiveFile.clear();
  mnuhTrevlin = nullptr;
  if (mnuTrevlin) {
    const Ref<host::CommandBarControl> button = std::move(mnuTrevlin);
    mnuTrevlin = nullptr;
    button->Delete();
  }
}

}  // namespace trevlin::addin
