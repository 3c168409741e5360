// The connection class the editor creates and notifies: menu button, watcher and tool window.
#pragma once

#include <memory>

#include "base/error_handling.h"
#include "base/m_global.h"

namespace trevlin::addin {

class TrevlinServer;

// What could not be made while connecting (the watcher, the menu button with its click handler,
// the tool window) is made again at the watcher's ticks, at the end of the editor's startup, when
// the editor's add-ins change and when the menu button is clicked, with the one report the first
// failure showed. Without a watcher there are no ticks: the other three make it.
class Connect : public host::AddinConnection {
 public:
  // The server made this connection and makes its tool window's document.
  Connect(std::shared_ptr<base::mGlobal> global, std::weak_ptr<TrevlinServer> server);
  ~Connect() override;
  Connect(const Connect&) = delete;
  Connect& operator=(const Connect&) = delete;

  Ref<host::CommandBarControl> mnuTrevlin;
  Ref<host::CommandBarEvents> mnuhTrevlin;

  void OnConnection(const Ref<host::VBE>& application, int32_t connectMode,
                    const Ref<host::AddIn>& addInInst) override;
  void OnDisconnection(int32_t removeMode) override;
  void OnAddInsUpdate() override;
  void OnStartupComplete() override;
  void OnBeginShutdown() override {}

  void AddinInstance_OnConnection(const Ref<host::VBE>& Application,
                                  const Ref<host::AddIn>& AddInInst);
  void AddinInstance_OnDisconnection();
  void mnuhTrevlin_Click();
  // Makes what is still missing of the connection; nothing once everything is made. Quiet but
  // for a user's click: the connection showed its report.
  void Complete(base::ReportingScope::Reports reports = base::ReportingScope::Reports::kQuiet);

 private:
  class Completion;

  // Each reports as the connection's line does, the watcher and the menu button remembered
  // apart, so that one failing part does not let another's report show again.
  using Reports = base::ReportingScope::Reports;
  void WatcherCreate(Reports reports);
  void MenuButtonCreate(Reports reports);
  void TrevlinToolWindowCreate(const Ref<host::AddIn>& AddInInst, Reports reports);

  std::shared_ptr<base::mGlobal> g_;
  std::weak_ptr<TrevlinServer> server_;
  Ref<host::AddIn> addInInst_;
  Ref<Completion> completion_;
  bool connected_ = false;
  bool menuMissing_ = false;  // the editor has no Add-Ins menu: reported once, not asked again
  bool toolWindowMade_ = false;
};

}  // namespace trevlin::addin
