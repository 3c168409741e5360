// Creating the connection and the document by ProgID.
#include "addin/trevlin_server.h"

#include "addin/connect.h"
#include "addin/error_handling.h"
#include "host/registration.h"
#include "runtime/text.h"
#include "tree/doc_trevlin.h"

namespace trevlin::addin {

TrevlinServer::TrevlinServer(Ref<host::System> system) : g_(std::make_shared<mGlobal>()) {
  g_->system = std::move(system);
}

TrevlinServer::~TrevlinServer() {
  g_->Release();
}

Ref<host::AddinConnection> TrevlinServer::CreateConnection(std::string_view progId) {
  if (!EqualsIgnoreCase(progId, host::kConnectProgId)) Raise(err::kCannotCreateObject);
  return MakeRef<Connect>(g_);
}

Ref<Object> TrevlinServer::CreateDocument(std::string_view progId,
                                          const Ref<host::DocumentSite>& site) {
  if (!EqualsIgnoreCase(progId, host::kDocumentProgId)) Raise(err::kCannotCreateObject);
  Ref<tree::docTrevlin> document;
  HostEntry([&] { document = MakeRef<tree::docTrevlin>(g_, site); });
  return document;
}

}  // namespace trevlin::addin
