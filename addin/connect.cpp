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

// The connection's face for the watcher: held by the globals while connected, it forgets the
// connection when the connection goes.
class Connect::Completion : public base::Connection {
 public:
  explicit Completion(Connect& connect) : connect_(&connect) {}
  void Complete() override {
    if (connect_ != nullptr) connect_->Complete();
  }
  void Forget() { connect_ = nullptr; }

 private:
  Connect* connect_;
};

Connect::Connect(std::shared_ptr<base::mGlobal> global, std::weak_ptr<TrevlinServer> server)
    : g_(std::move(global)), server_(std::move(server)), completion_(MakeRef<Completion>(*this)) {}

Connect::~Connect() {
  completion_->Forget();
  if (g_->gConnection.get() == completion_.get()) g_->gConnection = nullptr;
}

void Connect::OnConnection(const Ref<host::VBE>& application, int32_t /*connectMode*/,
                           const Ref<host::AddIn>& addInInst) {
  HostEntry(*g_, "Connect.AddinInstance_OnConnection",
            [&] { AddinInstance_OnConnection(application, addInInst); });
}

void Connect::OnDisconnection(int32_t /*removeMode*/) {
  HostEntry(*g_, "Connect.AddinInstance_OnDisconnection", [&] { AddinInstance_OnDisconnection(); });
}

void Connect::OnAddInsUpdate() {
  HostEntry(*g_, "Connect.AddinInstance_OnAddInsUpdate", [&] { Complete(); });
}

void Connect::OnStartupComplete() {
  HostEntry(*g_, "Connect.AddinInstance_OnStartupComplete", [&] { Complete(); });
}

// The watcher, the menu button and the tool window, each made whatever became of the others;
// what failed is reported and made again later (Complete). The instance is kept for the window.
void Connect::AddinInstance_OnConnection(const Ref<host::VBE>& Application,
                                         const Ref<host::AddIn>& AddInInst) {
  addInInst_ = AddInInst;
  g_->gVBE = Application;
  g_->gConnection = completion_;
  connected_ = true;
  menuMissing_ = false;
  toolWindowMade_ = false;
  g_->gTimerForm = nullptr;
  WatcherCreate(Reports::kShown);
  MenuButtonCreate(Reports::kShown);
  TrevlinToolWindowCreate(AddInInst, Reports::kShown);
}

void Connect::Complete(Reports reports) {
  if (!connected_) return;
  if (!g_->gTimerForm) WatcherCreate(reports);
  if (!mnuhTrevlin && !menuMissing_) MenuButtonCreate(reports);
  if (!toolWindowMade_) TrevlinToolWindowCreate(addInInst_, reports);
}

// Reporting.
void Connect::WatcherCreate(Reports reports) {
  ReportingScope proc(*g_, "Connect.AddinInstance_OnConnection", ReportingScope::After::kLeave,
                      reports, "Connect.AddinInstance_OnConnection watcher");
  proc.At(10, [&] { g_->gTimerForm = MakeRef<frmTimer>(g_); });
}

// Reporting; leaves at the first failure. A button that could not be connected goes, and a
// button an earlier connection left on the menu (its deletion failed) goes before the new one is
// added, found by its tag. An editor without an Add-Ins menu (reported once) gets no button, and
// is not asked again while connected.
void Connect::MenuButtonCreate(Reports reports) {
  ReportingScope proc(*g_, "Connect.AddinInstance_OnConnection", ReportingScope::After::kLeave,
                      reports);
  Ref<host::Events> events;
  proc.At(20, [&] {
    Ref<host::CommandBarControls> controls =
        base::AddInsControls(*g_, "Connect.AddinInstance_OnConnection");
    menuMissing_ = !controls;
    if (menuMissing_) return;
    RemoveOwnControls(controls);
    mnuTrevlin = controls->Add(host::msoControlButton);
  });
  if (menuMissing_) return;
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
  if (!proc.left()) return;
  // A button that would do nothing when clicked is taken away; the next attempt adds it.
  mnuhTrevlin = nullptr;
  if (mnuTrevlin) Try([&] { std::exchange(mnuTrevlin, nullptr)->Delete(); });
}

// Reporting; leaves at the first failure.
void Connect::TrevlinToolWindowCreate(const Ref<host::AddIn>& AddInInst, Reports reports) {
  ReportingScope proc(*g_, "Connect.TrevlinToolWindowCreate", ReportingScope::After::kLeave,
                      reports);
  std::string progId;
  std::string position;
  proc.At(10, [&] { progId = host::kDocumentProgId; });
  proc.At(20, [&] { position = std::string("Trevlin") + "Trevlin"; });
  proc.At(30, [&] {
    Ref<Object> document;
    Ref<host::Window> window =
        g_->gVBE->Windows()->CreateToolWindow(AddInInst, progId, kCaption, position, document);
    g_->gToolWindow = window;
    toolWindowMade_ = true;
    const std::shared_ptr<TrevlinServer> server = server_.lock();
    g_->gExplorer = server ? server->DocumentFor(document) : nullptr;
    // A new window's tree is built at the watcher's next tick, whatever file it saw before.
    g_->gstrActiveFile.clear();
  });
}

// Not handled (a failure is reported by the entry). Makes what is missing first, the tool
// window when making it failed at connection, and then builds its tree.
void Connect::mnuhTrevlin_Click() {
  const bool made = toolWindowMade_;
  Complete(Reports::kShown);
  // A window made now is built now, as a tick would build it, not up to a watcher's interval
  // later: the caret's procedure is then selected at the tracking's pace.
  const Ref<frmTimer> watcher = RefCast<frmTimer>(g_->gTimerForm);
  if (!made && toolWindowMade_ && watcher) watcher->Timer1_Timer();
  if (g_->gToolWindow) g_->gToolWindow->SetVisible(true);
}

// Not handled (a failure is reported by the entry). The menu button goes and the watcher stops;
// the tool window stays as it is. A watcher left running would keep the file marker it last
// saw, so a later connection's new window would never be built.
void Connect::AddinInstance_OnDisconnection() {
  connected_ = false;
  if (g_->gConnection.get() == completion_.get()) g_->gConnection = nullptr;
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
