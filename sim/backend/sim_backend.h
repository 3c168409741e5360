// The simulated backend of the scenario runner: a fresh simulated editor per session, seen
// through the runner's three interfaces.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "scenario/scenario_backend.h"

namespace trevlin::sim {

class Editor;
class SimEditorDriver;
class SimToolWindowProbe;
class SimUserAndClock;

// Registers the add-ins with the editor of a session, before its first command.
using SimSetup = std::function<void(Editor& editor)>;

class SimBackend : public scenario::Backend {
 public:
  // An editor whose current directory is workFolder, handed to setup (when set). Raises what
  // setup raises.
  SimBackend(const std::filesystem::path& workFolder, const SimSetup& setup);
  // The parts go first, then the editor, shutting its add-ins down.
  ~SimBackend() override;
  SimBackend(const SimBackend&) = delete;
  SimBackend& operator=(const SimBackend&) = delete;

  scenario::EditorDriver& editor() override;
  scenario::ToolWindowProbe& toolWindow() override;
  scenario::UserAndClock& user() override;

  // The editor itself, for what only the simulation has (an interactive user, its progress).
  Editor& simulation() const { return *editor_; }

 private:
  std::unique_ptr<Editor> editor_;
  std::unique_ptr<SimEditorDriver> driver_;
  std::unique_ptr<SimToolWindowProbe> probe_;
  std::unique_ptr<SimUserAndClock> user_;
};

// Makes a SimBackend with that setup for each session.
scenario::BackendFactory SimBackendFactory(SimSetup setup = {});

}  // namespace trevlin::sim
