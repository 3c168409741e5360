// The editor as scenario commands drive and read it: projects, components, code, the caret,
// focus, the add-in manager, the editor's menus, faults, and the records the checks read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/window.h"
#include "runtime/error.h"
#include "scenario/menu_item_state.h"

namespace trevlin::scenario {

// What open takes over a project folder's own manifest; what is left unset keeps the manifest's.
struct ProjectOptions {
  std::optional<std::string> name;
  std::optional<std::string> fileName;
  std::optional<std::string> host;
  bool locked = false;              // true locks the project whatever the manifest says
  std::optional<int32_t> codePage;  // of the component files, over the manifest's
};

// What opening a folder could not take, and what it made of what it took, each naming its file.
struct OpenedFolder {
  // The files left out, the manifest's lines not used, a folder that holds no project of its own.
  std::vector<std::string> problems;
  // A component named after its file, or renamed because its name was taken: nothing left out.
  std::vector<std::string> notes;
};

// A failure that escaped add-in code the editor called (an event handler, a notification), and
// that the editor caught and went on.
struct CaughtFailure {
  std::string where;
  Error error;
};

// The count of ArmFault for a fault that never wears off.
inline constexpr int32_t kFaultAlways = -1;

// What a backend must give of the editor. The simulated backend gives its in-memory editor; a
// backend that runs the real add-in elsewhere (a DLL reaching the simulated editor over COM) may
// give the same simulated editor through this interface unchanged. Projects are named as a
// script names them: the first open project of that name, letter case ignored; components by
// their name in that project. A name that finds nothing fails the command through Fail(), with
// "no open project is named P", "the project P has no component C", or "P.C has no code" for a
// component without code. What the editor itself refuses raises its RuntimeError, as the
// object model does. Members act as the user or the host application would, not through the
// object model's members that faults arm; the add-in code they set off meets the faults.
class EditorDriver {
 public:
  virtual ~EditorDriver() = default;

  // Opens the project folder (its files and its subfolders', not those with a project.ini of
  // their own), options over its manifest, or the VBA project of an Office document (read only),
  // options over what it says; the folder's files, or the document's modules, that read open,
  // whatever the others do. A folder with no component files that only holds projects of its own
  // opens nothing and says so as a problem. A folder that cannot be read, or a code page the system
  // cannot convert, raises (76, 75, 5).
  virtual OpenedFolder OpenProject(const std::filesystem::path& folder,
                                   const ProjectOptions& options) = 0;
  virtual void NewProject(std::string_view name, std::string_view fileName, std::string_view host,
                          bool locked) = 0;
  virtual void CloseProject(std::string_view project) = 0;
  // As a click on the project in the Project window.
  virtual void ActivateProject(std::string_view project) = 0;
  virtual void RenameProject(std::string_view project, std::string_view name) = 0;
  // The project's FileName, as saving it under another name changes it.
  virtual void SetProjectFile(std::string_view project, std::string_view fileName) = 0;
  // The name of the active project; nothing when none is.
  virtual std::optional<std::string> ActiveProject() = 0;

  // type is the editor's component type (vbext_ComponentType); mdiChild marks a VB form so.
  virtual void AddComponent(std::string_view project, int32_t type, std::string_view name,
                            bool mdiChild) = 0;
  // As VBComponents.Import, from a path as the editor takes it.
  virtual void ImportComponent(std::string_view project, std::string_view file) = 0;
  virtual void RemoveComponent(std::string_view project, std::string_view component) = 0;
  virtual void RenameComponent(std::string_view project, std::string_view component,
                               std::string_view name) = 0;

  // The component's code as its code module holds it, one element a line.
  virtual std::vector<std::string> CodeLines(std::string_view project,
                                             std::string_view component) = 0;
  // As the user types it: all of it replaced, the text's lines inserted before line, or count
  // lines removed from line (the caller keeps them inside the module).
  virtual void ReplaceCode(std::string_view project, std::string_view component,
                           std::string_view text) = 0;
  virtual void InsertLines(std::string_view project, std::string_view component, int32_t line,
                           std::string_view text) = 0;
  virtual void DeleteLines(std::string_view project, std::string_view component, int32_t line,
                           int32_t count) = 0;
  // A user clicking into the code: the component's code window comes to the front, then the
  // selection (a caret when it starts where it ends) moves there.
  virtual void Select(std::string_view project, std::string_view component,
                      const host::Selection& selection) = 0;
  // The selection of the component's code pane; nothing while it has no pane.
  virtual std::optional<host::Selection> PaneSelection(std::string_view project,
                                                       std::string_view component) = 0;

  // Focus, as the user clicks a window. The code window is the one active at the end of the
  // latest command that ended with a code window active (see AfterCommand); without one, and
  // without a tool window, these fail. The tool window is the add-in's, the one made last.
  virtual void FocusLastCodeWindow() = 0;
  virtual void FocusToolWindow() = 0;
  // A window that is no code window: the Project window.
  virtual void FocusProjectWindow() = 0;
  // The user closes the tool window with its close box.
  virtual void CloseToolWindow() = 0;

  // The editor starts and connects the add-ins whose load behaviour says so; the add-in manager
  // connects or disconnects every registered add-in.
  virtual void Start() = 0;
  virtual void ConnectAddins() = 0;
  virtual void DisconnectAddins() = 0;

  // The editor's command bars, named by captions: the first names a bar, or is a caption of the
  // menu bar when no bar has that name; the rest lead down to the control. Captions compare
  // exactly, ampersands included. One that is not there fails, naming it.
  virtual void ClickMenu(std::span<const std::string> captions) = 0;
  virtual MenuItemState MenuItem(std::span<const std::string> captions) = 0;

  // The member of every object of that object-model type raises number, times calls long or
  // kFaultAlways; an empty description and source take the editor's defaults.
  virtual void ArmFault(std::string_view type, std::string_view member, int32_t number,
                        int32_t times, std::string_view description, std::string_view source) = 0;
  virtual void ClearFaults() = 0;

  // The editor's own commands that ran, in order, as "<command>: <what it acted on>".
  virtual std::vector<std::string> CommandLog() = 0;
  // Every failure the editor caught from add-in code, in order.
  virtual std::vector<CaughtFailure> CaughtFailures() = 0;
  // The whole state, as print state shows it.
  virtual std::string State() = 0;

  // Called by the runner after every command: remembers what later commands refer to.
  virtual void AfterCommand() = 0;
};

}  // namespace trevlin::scenario
