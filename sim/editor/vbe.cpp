// The root object's members: projects, the active objects, command bars, windows and events.
#include "sim/editor/vbe.h"

#include "sim/editor/code_pane.h"
#include "sim/editor/command_bar_events.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"

namespace trevlin::sim {

namespace {

template <class Host, class Sim>
Ref<Host> RefTo(Sim* object) {
  if (object == nullptr) return nullptr;
  return Ref<Host>(object->shared_from_this());
}

}  // namespace

SimVBE::SimVBE(EditorModel& model)
    : ModelObject(model.faults(), "VBE", err::kAutomation),
      model_(model),
      projects_(std::make_shared<SimProjects>(model)),
      windows_(std::make_shared<SimWindows>(model)),
      events_(std::make_shared<SimEvents>(model)) {}

SimVBE::~SimVBE() = default;

Ref<host::VBProjects> SimVBE::VBProjects() {
  Enter("VBProjects");
  return Ref<host::VBProjects>(projects_);
}

Ref<host::VBProject> SimVBE::ActiveVBProject() {
  Enter("ActiveVBProject");
  return RefTo<host::VBProject>(model_.activeProject());
}

void SimVBE::SetActiveVBProject(const Ref<host::VBProject>& project) {
  Enter("ActiveVBProject");
  if (project.IsNothing()) {
    model_.SetActiveProject(nullptr);
    return;
  }
  SimProject* own = RefCast<SimProject>(project).get();
  if (own == nullptr || !model_.IsOpen(*own)) {
    Raise(err::kInvalidCall, kEditorSource, "The project is not open in this editor");
  }
  model_.SetActiveProject(own);
}

Ref<host::Window> SimVBE::ActiveWindow() {
  Enter("ActiveWindow");
  return RefTo<host::Window>(model_.activeWindow());
}

Ref<host::CodePane> SimVBE::ActiveCodePane() {
  Enter("ActiveCodePane");
  return RefTo<host::CodePane>(model_.activeCodePane());
}

Ref<host::VBComponent> SimVBE::SelectedVBComponent() {
  Enter("SelectedVBComponent");
  return RefTo<host::VBComponent>(model_.selectedComponent());
}

Ref<host::CommandBars> SimVBE::CommandBars() {
  Enter("CommandBars");
  return Ref<host::CommandBars>(model_.commandBars().shared_from_this());
}

Ref<host::Windows> SimVBE::Windows() {
  Enter("Windows");
  return Ref<host::Windows>(windows_);
}

Ref<host::Events> SimVBE::Events() {
  Enter("Events");
  return Ref<host::Events>(events_);
}

}  // namespace trevlin::sim
