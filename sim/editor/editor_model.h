// The state that the objects of the simulated editor share, and the rules that tie it together:
// the open projects, the windows, the active window, code pane, component and project, the
// command bars, and the calls into add-in code whose failures the editor catches.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/fwd.h"
#include "runtime/error.h"
#include "sim/editor/editor_command.h"
#include "sim/faults/fault_injector.h"

namespace trevlin::vba {
struct ProjectManifest;
}  // namespace trevlin::vba

namespace trevlin::sim {

using vba::ProjectManifest;

class SimProject;
class SimComponent;
class SimCodePane;
class SimWindow;
class SimCommandBars;
class SimCommandBar;
class SimCommandBarControl;
class SimCommandBarEvents;

enum class WindowKind { kMain, kProject, kProperties, kCode, kDesigner, kTool };

// A failure that escaped add-in code the editor called (a notification, an event handler).
struct CaughtFailure {
  std::string where;
  Error error;
};

// A tool window's document as the editor gets it from the add-in, with the site's events.
struct ToolDocument {
  Ref<Object> document;
  Ref<Object> site;
  std::function<void()> raiseInitialize;
  std::function<void()> raiseShow;
  std::function<void()> raiseHide;
};

class EditorModel {
 public:
  explicit EditorModel(FaultInjector& faults);
  ~EditorModel();
  EditorModel(const EditorModel&) = delete;
  EditorModel& operator=(const EditorModel&) = delete;

  FaultInjector& faults() const { return faults_; }

  // Projects, in the order of opening. The first project opened becomes the active one.
  const std::vector<std::shared_ptr<SimProject>>& projects() const { return projects_; }
  std::shared_ptr<SimProject> OpenProject(const ProjectManifest& manifest);
  void CloseProject(SimProject& project);
  bool IsOpen(const SimProject& project) const;
  SimProject* activeProject() const { return activeProject_; }
  // Activating another project selects the project itself, so no component is selected.
  void SetActiveProject(SimProject* project);

  // The component selected in the Project window; selecting one activates its project.
  SimComponent* selectedComponent() const { return selected_; }
  void SelectComponent(SimComponent* component);
  // A component leaves its project: its windows close and nothing refers to it any more.
  void ForgetComponent(SimComponent& component);

  // Every window that exists, in the order of creation; the first is the main window.
  const std::vector<std::shared_ptr<SimWindow>>& windows() const { return windows_; }
  SimWindow& mainWindow() const { return *windows_[0]; }
  SimWindow& projectWindow() const { return *windows_[1]; }
  SimWindow& propertiesWindow() const { return *windows_[2]; }
  std::shared_ptr<SimWindow> CreateWindow(WindowKind kind, std::string caption,
                                          SimComponent* component);
  SimWindow* activeWindow() const { return activeWindow_; }
  SimCodePane* activeCodePane() const { return activeCodePane_; }
  // Makes the window visible and the active one: a code window's pane becomes the active code
  // pane, a code or designer window's component the selected one. A tool window that was hidden
  // raises its document's Show event, after the change.
  void ShowWindow(SimWindow& window);
  // Hides the window; if it was the active one, the window activated before it that is still
  // visible takes over (the main window at the bottom of that order). A tool window that was
  // visible raises its document's Hide event, after the change.
  void HideWindow(SimWindow& window);
  // Makes a tool window of the add-in's document; the document's Initialize event is raised
  // inside the call. An unknown ProgID raises 429.
  std::shared_ptr<SimWindow> CreateToolWindow(const Ref<host::AddIn>& addIn,
                                              std::string_view progId, std::string_view caption,
                                              std::string_view positionKey, Ref<Object>& document);

  SimCommandBars& commandBars() const { return *commandBars_; }
  // The event objects of controls, in the order of connection; connecting again moves one to
  // the end.
  void Connected(const std::shared_ptr<SimCommandBarEvents>& events);
  void Disconnected(const SimCommandBarEvents& events);
  // A control used by Execute or by the user: its Click event goes to every connected sink in
  // the order of connection, then its editor command runs unless a sink cancelled it.
  void Click(SimCommandBarControl& control);
  // The popup bar shown last, until the user picks one of its items or closes it.
  const std::shared_ptr<SimCommandBar>& openPopup() const { return openPopup_; }
  void SetOpenPopup(std::shared_ptr<SimCommandBar> popup) { openPopup_ = std::move(popup); }
  int32_t popupsShown() const { return popupsShown_; }
  void CountPopup() { ++popupsShown_; }

  // What the editor installs: its commands, the clipboard, and documents made by ProgID.
  std::function<bool(EditorCommand)> canRun;
  std::function<void(EditorCommand)> runCommand;
  std::function<std::string()> readClipboard;
  std::function<void(std::string)> writeClipboard;
  std::function<ToolDocument(const Ref<host::AddIn>&, std::string_view progId)> createDocument;

  // Runs add-in code; a failure escaping it is recorded and the editor goes on.
  void Notify(std::string_view where, const std::function<void()>& call);
  const std::vector<CaughtFailure>& failures() const { return failures_; }

 private:
  void Activate(SimWindow& window);
  void DestroyWindow(SimWindow& window);
  SimWindow* LastActivated(WindowKind kind) const;

  FaultInjector& faults_;
  std::vector<std::shared_ptr<SimProject>> projects_;
  SimProject* activeProject_ = nullptr;
  SimComponent* selected_ = nullptr;
  std::vector<std::shared_ptr<SimWindow>> windows_;
  std::vector<SimWindow*> activation_;  // visible windows, the most recently activated last
  SimWindow* activeWindow_ = nullptr;
  SimCodePane* activeCodePane_ = nullptr;
  std::shared_ptr<SimCommandBars> commandBars_;
  std::vector<std::weak_ptr<SimCommandBarEvents>> events_;
  std::shared_ptr<SimCommandBar> openPopup_;
  int32_t popupsShown_ = 0;
  std::vector<CaughtFailure> failures_;
};

}  // namespace trevlin::sim
