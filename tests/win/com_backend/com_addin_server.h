// The real add-in DLL as the simulated editor's add-in: its connection object created through
// COM by ProgID and connected to the editor exposed over COM, and each tool window's document a
// real ActiveX control in a container window of the test host.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "sim/editor/editor.h"
#include "tests/win/com_backend/tool_window_container.h"
#include "tests/win/com_editor/editor_exposure.h"
#include "win/com/com_ptr.h"
#include "win/server/test_hooks.h"

namespace trevlin::testing {

class ComAddinServer : public host::AddinServer {
 public:
  // With hostTimers the add-in's timers run on the editor's virtual clock, through the add-in's
  // test hooks; without, they are the add-in's own Win32 timers, ticking in real time.
  explicit ComAddinServer(sim::Editor& editor, bool hostTimers = true);
  ~ComAddinServer() override;

  // The connection object of the registered class, given the editor's clock for its timers
  // unless it keeps its own.
  // A class COM cannot create raises 429.
  Ref<host::AddinConnection> CreateConnection(std::string_view progId) override;
  // The control in a new container window, hidden; the window shows and hides as the editor's
  // tool window does.
  Ref<Object> CreateDocument(std::string_view progId, const Ref<host::DocumentSite>& site) override;

  const std::shared_ptr<EditorExposure>& exposure() const { return exposure_; }
  // Deactivates and closes every control and destroys its window.
  void CloseWindows();
  // The container of a document this server made; nullptr for another.
  ToolWindowContainer* ContainerOf(const Ref<Object>& document) const;

 private:
  sim::Editor& editor_;
  std::shared_ptr<EditorExposure> exposure_;
  win::ComPtr<ITrevlinTimerSource> timers_;
  std::vector<std::unique_ptr<ToolWindowContainer>> containers_;
  std::vector<Ref<host::DocumentSite>> sites_;  // their events show and hide the containers
};

}  // namespace trevlin::testing
