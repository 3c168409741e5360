// The whole simulated editor: its clock, faults, scripted user and system, its object model,
// the add-ins registered with it, and what tests and scenarios do to it. Including it gives the
// object model's classes that its members hand out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/addin_server.h"
#include "host/vbe.h"
#include "host/window.h"
#include "sim/clock/virtual_clock.h"
#include "sim/editor/code_module.h"
#include "sim/editor/code_pane.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/editor_commands.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"
#include "sim/faults/fault_injector.h"
#include "sim/system/sim_system.h"
#include "sim/user/scripted_user.h"
#include "sim/vba_names.h"
#include "vba/documents/office_document.h"
#include "vba/files/project_folder.h"

namespace trevlin::sim {

class SimVBE;
class SimDocumentSite;

// An add-in's entry in the editor's list of add-ins.
struct AddinInfo {
  std::string friendlyName;
  std::string description;
  // Bit 1 set (1, 3 ...): connected when the editor starts.
  int32_t loadBehavior = 0;
  // The add-in's string resources, which the system's LoadResString reads.
  std::map<int32_t, std::string> strings;
};

struct OpenedProject {
  Ref<SimProject> project;
  // The files left out, manifest lines not used, and the notes on files taken.
  std::vector<FileProblem> problems;
};

// The objects it hands out must not be used once it is gone. Its own actions on a project,
// component or window that has left it raise 440, as the object's members do.
class Editor {
 public:
  Editor();
  // Shuts down the add-ins still connected.
  ~Editor();
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // The parts.
  Ref<host::VBE> VBE() const;
  FaultInjector& faults() { return faults_; }
  VirtualClock& clock() { return clock_; }
  ScriptedUser& user() { return user_; }
  SimSystem& system() const { return *system_; }
  Ref<host::System> SystemRef() const;
  EditorModel& model() const { return *model_; }

  // Add-ins. Registering hands the add-in's string table to the system.
  void RegisterAddin(std::string_view progId, Ref<host::AddinServer> server, AddinInfo info);
  // Connects, in the order of registration, every add-in whose load behaviour has bit 1 set
  // (OnConnection with ext_cm_Startup), then tells each of them OnStartupComplete.
  void Start();
  // As the add-in manager does: OnConnection with ext_cm_AfterStartup. False when the add-in
  // could not be created or its OnConnection failed; it is not connected then.
  bool Connect(std::string_view progId);
  // As the add-in manager does: OnDisconnection with ext_dm_UserClosed.
  void Disconnect(std::string_view progId);
  // OnBeginShutdown to every connected add-in, then OnDisconnection with ext_dm_HostShutdown.
  void Shutdown();
  bool IsConnected(std::string_view progId) const;
  // The registered ProgIDs, in the order of registration.
  std::vector<std::string> AddinProgIds() const;
  // The add-in instance object handed to OnConnection; nothing for an unregistered ProgID.
  Ref<host::AddIn> AddIn(std::string_view progId) const;
  // Failures that escaped add-in code: notifications, event handlers, document events.
  const std::vector<CaughtFailure>& Failures() const { return model_->failures(); }

  // Projects.
  Ref<SimProject> NewProject(std::string_view name, std::string_view fileName = {},
                             std::string_view host = "Excel", bool locked = false);
  // Every file that reads becomes a component, in the folder's order; the others are problems
  // (ReadProjectFolder). A folder that cannot be read raises (76, 75).
  OpenedProject OpenProjectFolder(const std::filesystem::path& dir,
                                  const ProjectOverrides& overrides = {});
  // The VBA project of an Office document (.xlsm, .docm, .xls ...), read only: the project
  // changes in memory and the document is never written. Its name, code page and protection
  // from the document, FileName the document's absolute path, the host from the file type. A
  // module that cannot be read is a problem (file_name the module's name); a document that
  // cannot be read raises (53, 75, 57, 321 naming the file and what is wrong).
  OpenedProject OpenDocument(const std::filesystem::path& path,
                             const ProjectOverrides& overrides = {});
  // Opens a document read already, as OpenDocument does.
  OpenedProject OpenDocument(OfficeDocument document, const ProjectOverrides& overrides = {});
  // Opens a folder read already. Subfolders that are projects of their own are not opened.
  OpenedProject OpenProject(ProjectFolder folder);
  void CloseProject(const Ref<SimProject>& project);
  void RenameProject(const Ref<SimProject>& project, std::string_view name);
  void SetProjectFile(const Ref<SimProject>& project, std::string_view fileName);
  // 0 lets FileName answer; another number makes it raise that error.
  void SetFileNameError(const Ref<SimProject>& project, int32_t number);
  void SetLocked(const Ref<SimProject>& project, bool locked);
  // The first open project of that name (without regard to case); nothing when none.
  Ref<SimProject> Project(std::string_view name) const;
  // Makes the project active, as a click on it in the Project window does.
  void SelectProject(const Ref<SimProject>& project);

  // Components. A name left empty is the editor's next free one (Module1 ...); a name that is
  // taken or no identifier raises 5, and so does code for a type without a code module.
  Ref<SimComponent> AddComponent(const Ref<SimProject>& project, int32_t type,
                                 std::string_view name = {}, std::string_view code = {});
  // As VBComponents.Import, locked projects included.
  Ref<SimComponent> ImportComponent(const Ref<SimProject>& project, std::string_view fileName);
  void RemoveComponent(const Ref<SimComponent>& component);
  void RenameComponent(const Ref<SimComponent>& component, std::string_view name);
  void SetMDIChild(const Ref<SimComponent>& component, bool mdiChild);
  // Nothing when there is no such project or component.
  Ref<SimComponent> Component(std::string_view project, std::string_view component) const;
  // Selects the component in the Project window, which makes its project active.
  void SelectComponent(const Ref<SimComponent>& component);

  // Code, as the user types it. Raises for a component without code.
  void ReplaceCode(const Ref<SimComponent>& component, std::string_view text);
  // Replaces count lines from start (0 inserts before start) with text.
  void EditLines(const Ref<SimComponent>& component, int32_t start, int32_t count,
                 std::string_view text);
  // The caret or selection of the component's code pane (opened if needed, not shown).
  void SetCaret(const Ref<SimComponent>& component, int32_t line, int32_t column);
  void SetSelection(const Ref<SimComponent>& component, const host::Selection& selection);

  // Windows, as the user clicks them.
  // Opens the component's code window and focuses it.
  void FocusCodeWindow(const Ref<SimComponent>& component);
  void FocusDesigner(const Ref<SimComponent>& component);
  // The tool window of that caption; nothing when none.
  Ref<SimWindow> ToolWindow(std::string_view caption) const;
  // The site of a tool window's document, with its controls; nothing for another window.
  Ref<SimDocumentSite> DocumentSite(const Ref<SimWindow>& toolWindow) const;
  void FocusWindow(const Ref<SimWindow>& window);
  // Closes the window with its close box: it is hidden, a tool window's document hears Hide.
  void UserClose(const Ref<SimWindow>& window);
  Ref<SimWindow> MainWindow() const;
  Ref<SimWindow> ActiveWindow() const;

  // Command bars, as the user clicks them.
  // A control by its bar's name and then the captions of the popups down to it; nothing when
  // there is none.
  Ref<SimCommandBarControl> Control(std::string_view bar,
                                    std::initializer_list<std::string_view> captions) const;
  // A click on a visible, enabled control: its Click event, then the editor's command.
  void UserClick(const Ref<SimCommandBarControl>& control);
  // The popup bar shown last and still open; nothing when none is.
  Ref<SimCommandBar> OpenPopup() const;
  int32_t PopupsShown() const { return model_->popupsShown(); }
  // Picks an item of the open popup by captions (a submenu's caption, then its item's) and
  // clicks it; the popup closes. Raises 5 when no popup is open or no item has the captions.
  void ClickPopupItem(std::initializer_list<std::string_view> captions);
  // The user dismisses the open popup.
  void ClosePopup();
  // Every editor command that ran, as "<command>: <what it acted on>".
  const std::vector<std::string>& CommandLog() const { return commands_->log(); }
  const std::vector<PrintJob>& Prints() const { return commands_->prints(); }

  // The whole state, for failing tests.
  std::string dump() const;

 private:
  struct Addin {
    std::string progId;
    Ref<host::AddinServer> server;
    AddinInfo info;
    std::shared_ptr<SimAddIn> addIn;
    Ref<host::AddinConnection> connection;  // nothing while not connected
  };
  Addin* Find(std::string_view progId) const;
  bool ConnectAddin(Addin& addin, int32_t mode);
  void DisconnectAddin(Addin& addin, int32_t mode);
  ToolDocument CreateDocument(const Ref<host::AddIn>& addIn, std::string_view progId);
  std::optional<std::string> AskProcedure();

  FaultInjector faults_;
  VirtualClock clock_;
  ScriptedUser user_;
  std::shared_ptr<SimSystem> system_;
  std::unique_ptr<EditorModel> model_;
  std::shared_ptr<SimVBE> vbe_;
  std::unique_ptr<EditorCommands> commands_;
  std::vector<std::unique_ptr<Addin>> addins_;  // in the order of registration
  std::vector<Addin*> connected_;               // in the order of connection
};

}  // namespace trevlin::sim
