// The editor's root object, handed to the add-in at connection.
#pragma once

#include "host/fwd.h"

namespace trevlin::host {

// Every member may raise the runtime error; every object result may be nothing.
class VBE : public Object {
 public:
  // The open projects, in the editor's order; Count is 0 with no project open.
  virtual Ref<host::VBProjects> VBProjects() = 0;
  // The active project; nothing when no project is open.
  virtual Ref<VBProject> ActiveVBProject() = 0;
  // Activates a project; nothing leaves the editor without an active project where it allows.
  virtual void SetActiveVBProject(const Ref<VBProject>& project) = 0;
  // The window that has the focus; its Type 0 is a code window. May be nothing.
  virtual Ref<Window> ActiveWindow() = 0;
  // The code pane last active; nothing when no code pane is open.
  virtual Ref<CodePane> ActiveCodePane() = 0;
  // The component selected in the Project window; nothing when the selection is no component.
  virtual Ref<VBComponent> SelectedVBComponent() = 0;
  virtual Ref<host::CommandBars> CommandBars() = 0;
  virtual Ref<host::Windows> Windows() = 0;
  virtual Ref<host::Events> Events() = 0;
};

}  // namespace trevlin::host
