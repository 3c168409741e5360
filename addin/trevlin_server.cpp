// Creating the connection and the document by ProgID, and finding a document again.
#include "addin/trevlin_server.h"

#include <algorithm>

#include "addin/connect.h"
#include "base/error_handling.h"
#include "runtime/text.h"

namespace trevlin::addin {

TrevlinServer::TrevlinServer(Ref<host::System> system) : g_(std::make_shared<base::mGlobal>()) {
  g_->system = std::move(system);
}

TrevlinServer::~TrevlinServer() {
  g_->Release();
}

Ref<host::AddinConnection> TrevlinServer::CreateConnection(std::string_view progId) {
  if (!EqualsIgnoreCase(progId, host::kConnectProgId)) Raise(err::kCannotCreateObject);
  return MakeRef<Connect>(g_, weak_from_this());
}

Ref<Object> TrevlinServer::CreateDocument(std::string_view progId,
                                          const Ref<host::DocumentSite>& site) {
  if (!EqualsIgnoreCase(progId, host::kDocumentProgId)) Raise(err::kCannotCreateObject);
  Ref<docTrevlin> document;
  base::FactoryEntry([&] { document = MakeRef<docTrevlin>(g_, site); });
  std::erase_if(documents_, [](const std::weak_ptr<docTrevlin>& made) { return made.expired(); });
  documents_.push_back(document.Shared());
  return document;
}

Ref<docTrevlin> TrevlinServer::DocumentFor(const Ref<Object>& docObj) const {
  if (!docObj) return nullptr;
  // An object of the host's around the document names the document's site; the document itself
  // (or the host's object for its window) is the same object.
  auto* hosted = dynamic_cast<host::HostedDocument*>(docObj.get());
  const void* site = hosted ? hosted->SiteIdentity() : nullptr;
  for (const std::weak_ptr<docTrevlin>& made : documents_) {
    Ref<docTrevlin> document(made.lock());
    if (!document) continue;
    if ((site && document->Identity() == site) || SameObject(document, docObj)) return document;
  }
  return nullptr;
}

}  // namespace trevlin::addin
