// The connection class the editor creates and notifies: menu button, watcher and tool window.
#pragma once

#include <memory>

#include "base/m_global.h"

namespace trevlin::addin {

class TrevlinServer;

class Connect : public host::AddinConnection {
 public:
  // The server made this connection and makes its tool window's document.
  Connect(std::shared_ptr<base::mGlobal> global, std::weak_ptr<TrevlinServer> server);

  Ref<host::CommandBarControl> mnuTrevlin;
  Ref<host::CommandBarEvents> mnuhTrevlin;

  void OnConnection(const Ref<host::VBE>& application, int32_t connectMode,
                    const Ref<host::AddIn>& addInInst) override;
  void OnDisconnection(int32_t removeMode) override;
  void OnAddInsUpdate() override {}
  void OnStartupComplete() override {}
  void OnBeginShutdown() override {}

  void AddinInstance_OnConnection(const Ref<host::VBE>& Application,
                                  const Ref<host::AddIn>& AddInInst);
  void AddinInstance_OnDisconnection();
  void mnuhTrevlin_Click();

 private:
  void TrevlinToolWindowCreate(const Ref<host::AddIn>& AddInInst);

  std::shared_ptr<base::mGlobal> g_;
  std::weak_ptr<TrevlinServer> server_;
  Ref<host::AddIn> addInInst_;
};

}  // namespace trevlin::addin
