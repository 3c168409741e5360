// The connection class the editor creates and notifies: menu button, watcher and tool window.
#pragma once

#include <memory>

#include "addin/m_global.h"

namespace trevlin::addin {

class Connect : public host::AddinConnection {
 public:
  explicit Connect(std::shared_ptr<mGlobal> global);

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

  std::shared_ptr<mGlobal> g_;
};

}  // namespace trevlin::addin
