// What the add-in's in-process server gives its host: the connection class and the documents
// that the editor creates by ProgID.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/fwd.h"

namespace trevlin::host {

// ext_ConnectMode and ext_DisconnectMode values.
inline constexpr int32_t ext_cm_AfterStartup = 0;
inline constexpr int32_t ext_cm_Startup = 1;
inline constexpr int32_t ext_dm_HostShutdown = 0;
inline constexpr int32_t ext_dm_UserClosed = 1;

// The add-in notifications the editor sends its connection object.
class AddinConnection : public Object {
 public:
  virtual void OnConnection(const Ref<VBE>& application, int32_t connectMode,
                            const Ref<AddIn>& addInInst) = 0;
  virtual void OnDisconnection(int32_t removeMode) = 0;
  virtual void OnAddInsUpdate() = 0;
  virtual void OnStartupComplete() = 0;
  virtual void OnBeginShutdown() = 0;
};

// One loaded add-in: its state lives here, so two loads in one process share nothing.
class AddinServer : public Object {
 public:
  // A new connection object for a creatable class's ProgID; an unknown ProgID raises 429.
  virtual Ref<AddinConnection> CreateConnection(std::string_view progId) = 0;
  // A new document for a tool window, on the site the host made for it; its Initialize event
  // is the host's to raise once the document is placed. The document has the site's identity,
  // so the host's object for the window (the document itself, or another wrapper of the same
  // window) finds it again through the server. An unknown ProgID raises 429.
  virtual Ref<Object> CreateDocument(std::string_view progId, const Ref<DocumentSite>& site) = 0;
};

}  // namespace trevlin::host
