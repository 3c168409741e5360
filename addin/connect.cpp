// Connection and disconnection, the "Qel Trevlin" menu command and the tool window's creation.
#include "addin/connect.h"

#include "addin/frm_timer.h"
#include "addin/trevlin_server.h"
#include "base/error_handling.h"

namespace trevlin::addin {

using base::HostEntry;
using base::ReportingScope;
using base::Try;

namespace {
constexpr std::string_view kCaption = "Qel Trevlin";
}

Connect::Connect(std::shared_ptr<base::mGlobal> global, std::weak_ptr<TrevlinServer> server)
    : g_(std::move(global)), server_(std::move(server)) {}

void Connect::OnConnection(const Ref<host::VBE>& application, int32_t /*connectMode*/,
                           const Ref<host::AddIn>& addInInst) {
  HostEntry([&] { AddinInstance_OnConnection(application, addInInst); });
}

void Connect::OnDisconnection(int32_t /*removeMode*/) {
  HostEntry([&] { AddinInstance_OnDisconnection(); });
}

// Reporting; leaves at the first failure.
void Connect::AddinInstance_OnConnection(const Ref<host::VBE>& Application,
                                         const Ref<host::AddIn>& AddInInst) {
  ReportingScope proc(*g_->system, "Connect.AddinInstance_OnConnection",
                      ReportingScope::After::kLeave);
  Ref<host::Events> events;
  proc.At(10, [&] {
    g_->gVBE = Application;
    g_->gTimerForm = MakeRef<frmTimer>(g_);
  });
  proc.At(20, [&] {
    mnuTrevlin = g_->gVBE->CommandBars()->Item("Add-Ins")->Controls()->Add(host::msoControlButton);
  });
  proc.At(30, [&] { mnuTrevlin->SetCaption(kCaption); });
  proc.At(40, [&] { events = g_->gVBE->Events(); });
  proc.At(60, [&] {
    mnuhTrevlin = events->CommandBarEvents(mnuTrevlin);
    mnuhTrevlin->OnClick([this](const Ref<host::CommandBarControl>&, bool&, bool&) {
      HostEntry([this] { mnuhTrevlin_Click(); });
    });
  });
  proc.At(70, [&] { TrevlinToolWindowCreate(AddInInst); });
}

// Reporting; leaves at the first failure.
void Connect::TrevlinToolWindowCreate(const Ref<host::AddIn>& AddInInst) {
  ReportingScope proc(*g_->system, "Connect.TrevlinToolWindowCreate",
                      ReportingScope::After::kLeave);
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
  });
}

// Not handled: a failure goes back to the editor.
void Connect::mnuhTrevlin_Click() {
  g_->gToolWindow->SetVisible(true);
}

// Not handled. The menu button goes and the watcher stops; the tool window stays as it is. A
// watcher left running would keep the file marker it last saw, so a later connection's new
// window would never be built.
void Connect::AddinInstance_OnDisconnection() {
  if (g_->gTimerForm) {
    Try([&] { g_->gTimerForm->SetInterval(0); });
    g_->gTimerForm = nullptr;
  }
  g_->gstrActiveFile.clear();
  mnuTrevlin->Delete();
}

}  // namespace trevlin::addin
