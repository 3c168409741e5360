// The COM backend's parts, made together for each session.
#include "tests/win/com_backend/com_backend.h"

#include "host/registration.h"
#include "sim/backend/sim_editor_driver.h"
#include "sim/backend/sim_user_and_clock.h"
#include "sim/editor/editor.h"
#include "tests/win/com_backend/com_addin_server.h"
#include "tests/win/com_backend/com_tool_window_probe.h"
#include "tests/win/com_backend/real_user.h"

// The simulated system's member, not the Windows macro of the same name.
#undef SetCurrentDirectory

namespace trevlin::testing {

namespace {

// The simulated user and clock; time passing lets the windows catch up on their messages.
class ComUserAndClock : public sim::SimUserAndClock {
 public:
  ComUserAndClock(sim::Editor& editor, ComToolWindowProbe& probe)
      : SimUserAndClock(editor.user(), editor.clock()), probe_(probe) {}
  void Wait(int64_t ms) override {
    SimUserAndClock::Wait(ms);
    probe_.Pump();
  }

 private:
  ComToolWindowProbe& probe_;
};

class ComBackend : public scenario::Backend {
 public:
  // The process's current directory is the session's folder while it runs: the DLL writes
  // there what it writes without a folder, and its dialogs open there.
  explicit ComBackend(const std::filesystem::path& workFolder)
      : editor_(std::make_unique<sim::Editor>()),
        server_(MakeRef<ComAddinServer>(*editor_)),
        driver_(*editor_),
        probe_(*editor_, *server_),
        user_(*editor_, probe_),
        realUser_(editor_->user()) {
    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    previousDirectory_ = previous;
    SetCurrentDirectoryW(workFolder.wstring().c_str());
    editor_->system().SetCurrentDirectory(workFolder.string());
    sim::AddinInfo info;
    info.friendlyName = host::kAddinRecord.friendlyName;
    info.description = host::kAddinRecord.description;
    info.loadBehavior = host::kAddinRecord.loadBehavior;
    editor_->RegisterAddin(host::kAddinRecord.progId, server_, std::move(info));
  }

  // The add-in is disconnected and its windows closed while the editor and its clock, which
  // the control's timers run on, are still there.
  ~ComBackend() override {
    editor_->Shutdown();
    probe_.Pump();
    server_->CloseWindows();
    editor_.reset();
    SetCurrentDirectoryW(previousDirectory_.c_str());
  }

  scenario::EditorDriver& editor() override { return driver_; }
  scenario::ToolWindowProbe& toolWindow() override { return probe_; }
  scenario::UserAndClock& user() override { return user_; }

 private:
  std::unique_ptr<sim::Editor> editor_;
  Ref<ComAddinServer> server_;
  sim::SimEditorDriver driver_;
  ComToolWindowProbe probe_;
  ComUserAndClock user_;
  RealUser realUser_;
  std::wstring previousDirectory_;
};

}  // namespace

scenario::BackendFactory ComBackendFactory() {
  return [](const std::filesystem::path& workFolder) -> std::unique_ptr<scenario::Backend> {
    return std::make_unique<ComBackend>(workFolder);
  };
}

}  // namespace trevlin::testing
