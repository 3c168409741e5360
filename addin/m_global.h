// The add-in's per-load state: the six globals, owned by one loaded add-in and shared by its
// connection, its watcher and its document.
#pragma once

#include <string>

#include "host/host.h"

namespace trevlin::tree {
class docTrevlin;
}

namespace trevlin::addin {

class frmTimer;

struct mGlobal {
  // The host's system services for this load; set when the add-in is loaded.
  Ref<host::System> system;

  Ref<host::VBE> gVBE;
  Ref<frmTimer> gTimerForm;
  Ref<host::Window> gToolWindow;
  Ref<tree::docTrevlin> gExplorer;
  std::string gstrHostName;
  std::string gstrActiveFile;

  // Drops every reference, which breaks the cycles between the globals and their owners.
  void Release() {
    gExplorer = nullptr;
    gToolWindow = nullptr;
    gTimerForm = nullptr;
    gVBE = nullptr;
    system = nullptr;
  }
};

}  // namespace trevlin::addin
