// The simulated backend's editor and parts, made together for each session.
#include "sim/backend/sim_backend.h"

#include "sim/backend/sim_editor_driver.h"
#include "sim/backend/sim_tool_window_probe.h"
#include "sim/backend/sim_user_and_clock.h"
#include "sim/editor/editor.h"
#include "sim/vba_names.h"
#include "vba/files/utf8_path.h"

namespace trevlin::sim {

SimBackend::SimBackend(const std::filesystem::path& workFolder, const SimSetup& setup)
    : editor_(std::make_unique<Editor>()),
      driver_(std::make_unique<SimEditorDriver>(*editor_)),
      probe_(std::make_unique<SimToolWindowProbe>(*editor_)),
      user_(std::make_unique<SimUserAndClock>(editor_->user(), editor_->clock())) {
  editor_->system().SetCurrentDirectory(PathToUtf8(workFolder));
  if (setup) setup(*editor_);
}

SimBackend::~SimBackend() = default;

scenario::EditorDriver& SimBackend::editor() {
  return *driver_;
}

scenario::ToolWindowProbe& SimBackend::toolWindow() {
  return *probe_;
}

scenario::UserAndClock& SimBackend::user() {
  return *user_;
}

scenario::BackendFactory SimBackendFactory(SimSetup setup) {
  return [setup = std::move(setup)](const std::filesystem::path& workFolder) {
    return std::make_unique<SimBackend>(workFolder, setup);
  };
}

}  // namespace trevlin::sim
