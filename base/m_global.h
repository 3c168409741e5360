// The add-in's per-load state: the globals, owned by one loaded add-in and shared by its
// connection, its watcher and its document. The watcher and the document are held through the
// narrow faces each needs of the other, so this folder knows neither class.
#pragma once

#include <cstdint>
#include <string>

#include "base/error_reports.h"
#include "base/modal_ui.h"
#include "host/host.h"

namespace trevlin::base {

// What the document needs of the watcher: the interval of its timer, to stop it (0) during a
// build and start it again with the interval it had.
class Watcher : public Object {
 public:
  virtual int32_t Interval() = 0;
  virtual void SetInterval(int32_t milliseconds) = 0;
};

// What the watcher needs of the tool window's document.
class Explorer : public Object {
 public:
  // Rebuilds the tree when the set of open projects differs from what it shows (or when forced
  // and never built).
  virtual void Initialize(bool fForce) = 0;
  // Whether the tool window has been shown once.
  virtual bool OnceOpened() = 0;
};

// What the watcher needs of the connection: to make again what could not be made while
// connecting (the watcher itself, the menu button, the tool window), once the host answers.
class Connection : public Object {
 public:
  virtual void Complete() = 0;
};

struct mGlobal {
  // The host's system services for this load; set when the add-in is loaded.
  Ref<host::System> system;

  Ref<host::VBE> gVBE;
  // The connection while connected: what its watcher's ticks finish.
  Ref<Connection> gConnection;
  Ref<Watcher> gTimerForm;
  Ref<host::Window> gToolWindow;
  Ref<Explorer> gExplorer;
  std::string gstrHostName;
  std::string gstrActiveFile;
  // Which failures have been shown, so that a repeating one is shown once.
  ErrorReports reports;
  // The add-in's own modal UI in progress: its timers' ticks wait until it closes.
  ModalUi modal;

  // Drops every reference, which breaks the cycles between the globals and their owners.
  void Release() {
    gExplorer = nullptr;
    gToolWindow = nullptr;
    gTimerForm = nullptr;
    gConnection = nullptr;
    gVBE = nullptr;
    system = nullptr;
  }
};

}  // namespace trevlin::base
