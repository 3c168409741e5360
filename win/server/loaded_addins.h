// The add-ins that connection objects of this module have loaded: the tool window's control,
// which COM creates apart from them, takes its document from the one loaded last.
#pragma once

#include <memory>

#include "addin/trevlin_server.h"
#include "host/system.h"

namespace trevlin::win {

struct LoadedAddin {
  Ref<addin::TrevlinServer> server;
  Ref<host::System> system;
};

// Listed while the connection holds the pointer.
void AddLoadedAddin(const std::shared_ptr<LoadedAddin>& load);
// The one loaded last that is still loaded; nullptr when none is.
std::shared_ptr<LoadedAddin> LastLoadedAddin();

}  // namespace trevlin::win
