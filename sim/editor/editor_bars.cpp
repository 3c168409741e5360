// The editor's built-in bars and menus, and the state each of its commands needs.
#include "sim/editor/editor_bars.h"

#include <algorithm>
#include <string>

#include "host/command_bars.h"
#include "host/vb_component.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/components.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"

namespace trevlin::sim {

namespace {

constexpr int32_t kMsoBarTop = 1;

struct Item {
  int32_t id;
  const char* caption;
  EditorCommand command;
};

SimCommandBarControl& AddButton(SimCommandBar& bar, int32_t id, std::string caption,
                                EditorCommand command) {
  SimCommandBarControl& button = bar.controls().Append(host::msoControlButton, id);
  button.SetFixedCaption(std::move(caption));
  button.SetCommand(command);
  button.SetFace("face:" + std::to_string(id));
  return button;
}

void AddButtons(SimCommandBar& bar, std::initializer_list<Item> items) {
  for (const Item& item : items) AddButton(bar, item.id, item.caption, item.command);
}

// A menu of the menu bar, also listed among the bars under its caption.
SimCommandBar& AddMenu(EditorModel& model, SimCommandBar& menuBar, int32_t id,
                       std::string caption) {
  SimCommandBarControl& popup = menuBar.controls().Append(host::msoControlPopup, id);
  popup.SetFixedCaption(std::move(caption));
  model.commandBars().List(popup.sharedMenu());
  return *popup.menu();
}

// "&Remove Module1...": the selected component's name, or none.
void AddRemove(EditorModel& model, SimCommandBar& bar) {
  AddButton(bar, control_id::kRemove, "", EditorCommand::kRemove).SetCaptionSource([&model] {
    const SimComponent* selected = model.selectedComponent();
    return selected != nullptr ? "&Remove " + selected->name() + "..." : std::string("&Remove...");
  });
}

// "VBAProject Properties...": the active project's name.
void AddProjectProperties(EditorModel& model, SimCommandBar& bar, std::string suffix) {
  AddButton(bar, control_id::kProjectProperties, "", EditorCommand::kProjectProperties)
      .SetCaptionSource([&model, suffix] {
        const SimProject* project = model.activeProject();
        return (project != nullptr ? project->name() : std::string("Project")) + suffix;
      });
}

bool Unlocked(const SimProject* project) {
  return project != nullptr && !project->locked();
}

}  // namespace

void AddEditorBars(EditorModel& model) {
  SimCommandBars& bars = model.commandBars();
  SimCommandBar& menuBar = bars.AddBar("Menu Bar", kMsoBarTop, true, false);

  SimCommandBar& file = AddMenu(model, menuBar, 30002, "File");
  AddRemove(model, file);
  AddButtons(file, {{control_id::kPrint, "Print...", EditorCommand::kPrint}});

  SimCommandBar& view = AddMenu(model, menuBar, 30004, "View");
  AddButtons(
      view,
      {
          {control_id::kViewCode, "&Code", EditorCommand::kViewCode},
          {control_id::kViewObject, "Object", EditorCommand::kViewObject},
          {control_id::kProjectExplorer, "Project Explorer", EditorCommand::kProjectExplorer},
          {control_id::kPropertiesWindow, "Properties Window", EditorCommand::kPropertiesWindow},
      });

  SimCommandBar& insert = AddMenu(model, menuBar, 30005, "Insert");
  AddButtons(
      insert,
      {
          {control_id::kInsertProcedure, "Procedure...", EditorCommand::kInsertProcedure},
          {control_id::kInsertUserForm, "&UserForm", EditorCommand::kInsertUserForm},
          {control_id::kInsertModule, "&Module", EditorCommand::kInsertModule},
          {control_id::kInsertClassModule, "&Class Module", EditorCommand::kInsertClassModule},
          {control_id::kInsertForm, "&Form", EditorCommand::kInsertForm},
          {control_id::kInsertMDIForm, "MDI Form", EditorCommand::kInsertMDIForm},
          {control_id::kInsertUserControl, "User &Control", EditorCommand::kInsertUserControl},
          {control_id::kInsertPropertyPage, "&Property Page", EditorCommand::kInsertPropertyPage},
          {control_id::kInsertUserDocument, "User &Document", EditorCommand::kInsertUserDocument},
      });

  SimCommandBar& tools = AddMenu(model, menuBar, 30007, "Tools");
  AddProjectProperties(model, tools, " Properties...");

  AddMenu(model, menuBar, 30038, "Add-Ins");

  SimCommandBar& project = bars.AddBar("Project Window", host::msoBarPopup, false, false);
  AddButtons(project, {{control_id::kViewCode, "View &Code", EditorCommand::kViewCode},
                       {control_id::kViewObject, "View &Object", EditorCommand::kViewObject}});
  AddProjectProperties(model, project, " Prop&erties...");
  AddRemove(model, project);
  AddButtons(project, {{control_id::kPrint, "&Print...", EditorCommand::kPrint}});
}

bool CanRun(const EditorModel& model, EditorCommand command) {
  const SimComponent* selected = model.selectedComponent();
  const bool selectedUnlocked = selected != nullptr && !selected->project().locked();
  switch (command) {
    case EditorCommand::kNone:
      return false;
    case EditorCommand::kViewCode:
      return selectedUnlocked && selected->codeModule() != nullptr;
    case EditorCommand::kViewObject:
      return selectedUnlocked &&
             (selected->hasDesigner() || selected->type() == host::vbext_ct_Document);
    case EditorCommand::kRemove:
      return selectedUnlocked && selected->type() != host::vbext_ct_Document;
    case EditorCommand::kProjectProperties:
    case EditorCommand::kPrint:
      return model.activeProject() != nullptr;
    case EditorCommand::kPropertiesWindow:
    case EditorCommand::kProjectExplorer:
      return true;
    case EditorCommand::kInsertProcedure: {
      const SimWindow* window = model.activeWindow();
      return window != nullptr && window->kind() == WindowKind::kCode &&
             !window->component()->project().locked();
    }
    case EditorCommand::kInsertMDIForm: {
      // A project has one MDI form at most.
      if (!Unlocked(model.activeProject())) return false;
      const auto& list = model.activeProject()->components().list();
      return std::none_of(list.begin(), list.end(),
                          [](const auto& c) { return c->type() == host::vbext_ct_VBMDIForm; });
    }
    default:
      return Unlocked(model.activeProject());
  }
}

}  // namespace trevlin::sim
