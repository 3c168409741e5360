// The loaded add-in: its per-load state and the classes the editor creates by ProgID.
#pragma once

#include <memory>

#include "addin/m_global.h"

namespace trevlin::addin {

class TrevlinServer : public host::AddinServer {
 public:
  explicit TrevlinServer(Ref<host::System> system);
  ~TrevlinServer() override;
  TrevlinServer(const TrevlinServer&) = delete;
  TrevlinServer& operator=(const TrevlinServer&) = delete;

  Ref<host::AddinConnection> CreateConnection(std::string_view progId) override;
  Ref<Object> CreateDocument(std::string_view progId, const Ref<host::DocumentSite>& site) override;

  // The globals of this load, for tests.
  const mGlobal& global() const { return *g_; }

 private:
  std::shared_ptr<mGlobal> g_;
};

}  // namespace trevlin::addin
