// The loaded add-in: its per-load state and the classes the editor creates by ProgID.
#pragma once

#include <memory>
#include <vector>

#include "addin/doc_trevlin.h"
#include "base/m_global.h"

namespace trevlin::addin {

class TrevlinServer : public host::AddinServer, public std::enable_shared_from_this<TrevlinServer> {
 public:
  explicit TrevlinServer(Ref<host::System> system);
  ~TrevlinServer() override;
  TrevlinServer(const TrevlinServer&) = delete;
  TrevlinServer& operator=(const TrevlinServer&) = delete;

  Ref<host::AddinConnection> CreateConnection(std::string_view progId) override;
  Ref<Object> CreateDocument(std::string_view progId, const Ref<host::DocumentSite>& site) override;

  // The document this server made that the host hands back as docObj (the same object, the
  // host's object for the same window, or a host's object around it that names the document's
  // site); nothing when it made none such.
  Ref<docTrevlin> DocumentFor(const Ref<Object>& docObj) const;

  // The globals of this load, for tests.
  const base::mGlobal& global() const { return *g_; }

 private:
  std::shared_ptr<base::mGlobal> g_;
  // Held weakly: a document lives as long as its window holds it.
  std::vector<std::weak_ptr<docTrevlin>> documents_;
};

}  // namespace trevlin::addin
