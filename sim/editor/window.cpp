// Editor windows, the window collection and the add-in instance object.
#include "sim/editor/window.h"

#include "sim/editor/component.h"
#include "sim/editor/new_component.h"
#include "sim/editor/project.h"

namespace trevlin::sim {

SimWindow::SimWindow(EditorModel& model, WindowKind kind, std::string caption,
                     SimComponent* component)
    : ModelObject(model.faults(), "Window", err::kAutomation),
      model_(model),
      kind_(kind),
      caption_(std::move(caption)),
      component_(component) {}

SimWindow::~SimWindow() = default;

std::string SimWindow::caption() const {
  switch (kind_) {
    case WindowKind::kCode:
      return component_->name() + " (Code)";
    case WindowKind::kDesigner:
      // The word after a designer's name is the one its new components are named after.
      return component_->name() + " (" + std::string(NameBase(component_->type())) + ")";
    case WindowKind::kProject:
      return model_.activeProject() != nullptr ? "Project - " + model_.activeProject()->name()
                                               : "Project";
    case WindowKind::kProperties:
      return model_.selectedComponent() != nullptr
                 ? "Properties - " + model_.selectedComponent()->name()
                 : "Properties";
    case WindowKind::kMain:
    case WindowKind::kTool:
      break;
  }
  return caption_;
}

int32_t SimWindow::type() const {
  switch (kind_) {
    case WindowKind::kMain:
      return vbext_wt_MainWindow;
    case WindowKind::kProject:
      return vbext_wt_ProjectWindow;
    case WindowKind::kProperties:
      return vbext_wt_PropertyWindow;
    case WindowKind::kCode:
      return host::vbext_wt_CodeWindow;
    case WindowKind::kDesigner:
      return host::vbext_wt_Designer;
    case WindowKind::kTool:
      break;
  }
  return host::vbext_wt_ToolWindow;
}

std::string SimWindow::Caption() {
  Enter("Caption");
  return caption();
}

int32_t SimWindow::Type() {
  Enter("Type");
  return type();
}

bool SimWindow::Visible() {
  Enter("Visible");
  return visible_;
}

void SimWindow::SetVisible(bool visible) {
  Enter("Visible");
  if (visible) {
    model_.ShowWindow(*this);
  } else {
    model_.HideWindow(*this);
  }
}

void SimWindow::SetFocus() {
  Enter("SetFocus");
  model_.ShowWindow(*this);
}

void SimWindow::UserClose() {
  model_.HideWindow(*this);
}

SimWindows::SimWindows(EditorModel& model)
    : ModelObject(model.faults(), "Windows", err::kAutomation), model_(model) {}

Ref<host::Window> SimWindows::CreateToolWindow(const Ref<host::AddIn>& addInInst,
                                               std::string_view progId, std::string_view caption,
                                               std::string_view guidPosition, Ref<Object>& docObj) {
  Enter("CreateToolWindow");
  return Ref<host::Window>(
      model_.CreateToolWindow(addInInst, progId, caption, guidPosition, docObj));
}

SimAddIn::SimAddIn(EditorModel& model, std::string progId)
    : ModelObject(model.faults(), "AddIn", err::kAutomation), progId_(std::move(progId)) {}

std::string SimAddIn::ProgId() {
  Enter("ProgId");
  return progId_;
}

}  // namespace trevlin::sim
