// The explorer commands: each moves the editor to the selected node, then runs the editor's own
// command, found by control Id (by bar and captions where the editor has no control of the Id).
#include "commands/explorer_commands.h"

#include <initializer_list>
#include <string>

#include "base/editor_controls.h"
#include "base/error_handling.h"
#include "commands/import_export.h"
#include "commands/proc_code_remove.h"
#include "host/control_ids.h"
#include "runtime/text.h"
#include "tree/node_actions.h"
#include "tree/node_identity.h"
#include "tree/node_lookup.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

namespace trevlin::commands {

using base::ExecuteCommand;
using base::SilentLeave;
using base::Try;
namespace control_id = host::control_id;

namespace {

void ExecuteId(const Ref<host::VBE>& vbe, int32_t id) {
  vbe->CommandBars()->FindControl(id)->Execute();
}

// The editor's menu command that adds a procedure through its dialog.
constexpr std::string_view kInsertMenu = "Insert";
constexpr std::string_view kInsertProcedure = "Procedure...";

}  // namespace

// Not handled.
void ExplorerCommands::mnuhViewCode_Click() {
  navigation_.tvProject_DblClick();
}

// Silent continue.
void ExplorerCommands::mnuhViewObject_Click() {
  Try([&] { navigation_.tvProject_DblClick(); });
  Try([&] { ExecuteCommand(g_, control_id::kViewObject, "Menu Bar", {"View", "Object"}); });
}

// Silent continue.
void ExplorerCommands::mnuhProperties_Click() {
  Ref<host::Node> node;
  Try([&] { node = state_.tvProject->SelectedItem(); });
  if (!node) return;
  std::string tag;
  Try([&] { tag = node->Tag(); });
  Try([&] { navigation_.tvProject_DblClick(); });
  if (tree::ActionsOf(tree::KindOfTag(tag)).projectProperties) {
    Try([&] { ExecuteId(g_.gVBE, control_id::kProjectProperties); });
  } else {
    Try([&] { ExecuteCommand(g_, control_id::kPropertiesWindow, "View", {"Properties Window"}); });
  }
}

// Silent continue. A component goes through the editor's own Remove, found by its caption made
// from the component's name in the node's key; a procedure's code is the add-in's own command.
void ExplorerCommands::mnuhRemove_Click() {
  Ref<host::Node> node;
  Try([&] { node = state_.tvProject->SelectedItem(); });
  if (!node) return;
  std::string tag;
  Try([&] { tag = node->Tag(); });
  Try([&] { navigation_.tvProject_DblClick(); });
  switch (tree::ActionsOf(tree::KindOfTag(tag)).remove) {
    case tree::NodeActions::Remove::kEditorRemove:
      // The caption names the component: the editor's Remove under the English bar with that
      // caption, else (a localized editor) its Remove by Id when the component it has selected is
      // the one the caption names. A stale caption finds nothing to run either way.
      Try([&] {
        const std::string component = tree::NodeIdentity::OfKey(node->Key()).component;
        const std::string caption = ComponentRemoveCaption(component);
        Ref<host::CommandBarControl> remove =
            base::ControlOfPath(g_.gVBE, "Project Window", {caption});
        if (!remove) {
          const Ref<host::VBComponent> selected = g_.gVBE->SelectedVBComponent();
          if (selected && ComponentRemoveCaption(selected->Name()) == caption) {
            remove = g_.gVBE->CommandBars()->FindControl(control_id::kRemove);
          }
        }
        if (remove) remove->Execute();
      });
      break;
    case tree::NodeActions::Remove::kCodeRemove:
      Try([&] { ProcCodeRemove(g_, procedures_, node); });
      break;
    case tree::NodeActions::Remove::kNone:
      break;
  }
}

// Silent continue. The tool window gets the focus back in every case.
void ExplorerCommands::mnuhPrint_Click() {
  Ref<host::Node> node;
  Try([&] { node = state_.tvProject->SelectedItem(); });
  std::string tag;
  Try([&] { tag = node->Tag(); });
  state_.mfPrint = true;
  Try([&] { navigation_.tvProject_DblClick(); });
  if (tree::ActionsOf(tree::KindOfTag(tag)).printFocusesCode) {
    Try([&] {
      tree::VBComponentGet(g_.gVBE, node->Key(), &state_)
          ->CodeModule()
          ->CodePane()
          ->Window()
          ->SetFocus();
    });
  }
  Try([&] { ExecuteCommand(g_, control_id::kPrint, "File", {"Print..."}); });
  Try([&] { g_.gToolWindow->SetFocus(); });
}

// Not handled.
void ExplorerCommands::mnuhHide_Click() {
  g_.gToolWindow->SetVisible(false);
}

void ExplorerCommands::mnuhAddModule_Click() {
  VBComponentInsert(control_id::kInsertModule);
}
void ExplorerCommands::mnuhAddClassModule_Click() {
  VBComponentInsert(control_id::kInsertClassModule);
}
void ExplorerCommands::mnuhAddUserForm_Click() {
  VBComponentInsert(control_id::kInsertUserForm);
}
// The handlers of the unconnected sinks (ContextMenuItems says why they are kept).
void ExplorerCommands::mnuhAddForm_Click() {
  VBComponentInsert(control_id::kInsertForm);
}
void ExplorerCommands::mnuhAddMDIForm_Click() {
  VBComponentInsert(control_id::kInsertMDIForm);
}
void ExplorerCommands::mnuhAddUserControl_Click() {
  VBComponentInsert(control_id::kInsertUserControl);
}
void ExplorerCommands::mnuhAddPropertyPage_Click() {
  VBComponentInsert(control_id::kInsertPropertyPage);
}
void ExplorerCommands::mnuhAddUserDocument_Click() {
  VBComponentInsert(control_id::kInsertUserDocument);
}

// Silent continue.
void ExplorerCommands::tbView_ButtonClick(const Ref<host::ToolbarButton>& Button) {
  std::string key;
  Try([&] { key = Button->Key(); });
  if (key == "View Code") {
    Try([&] { mnuhViewCode_Click(); });
  } else if (key == "View Object") {
    Try([&] { mnuhViewObject_Click(); });
  } else if (key == "Add Procedure" || key == "Add Property") {
    AddProcedure();
  }
}

// Silent continue: the editor's own dialog adds the procedure where the node's code is shown.
void ExplorerCommands::AddProcedure() {
  Try([&] { navigation_.tvProject_DblClick(); });
  Try([&] {
    ExecuteCommand(g_, control_id::kInsertProcedure, "Menu Bar", {kInsertMenu, kInsertProcedure});
  });
}

// Silent leave: ends quietly at the first failure. The yield lets pending ticks run, so change
// detection may add the new component's node before it is selected.
void ExplorerCommands::VBComponentInsert(int32_t lID) {
  SilentLeave([&] {
    Ref<host::Node> node = state_.tvProject->SelectedItem();
    Ref<host::VBProject> project = tree::VBProjectGet(g_.gVBE, node->Key(), &state_);
    if (!project) Raise(err::kObjectNotSet);
    if (!SameObject(g_.gVBE->ActiveVBProject(), project)) g_.gVBE->SetActiveVBProject(project);
    ExecuteId(g_.gVBE, lID);
    g_.system->DoEvents();
    Ref<host::VBComponent> component = g_.gVBE->SelectedVBComponent();
    if (!component->Designer()) {
      component->CodeModule()->CodePane()->Show();
      return;
    }
    component->DesignerWindow()->SetFocus();
    Ref<host::VBComponent> owner = component->CodeModule()->Parent();
    Ref<host::Node> componentNode = state_.tvProject->Nodes()->Item(
        tree::NodeIdentity::Component(tree::ProjectKeyGet(owner->Collection()->Parent()),
                                      owner->Name())
            .Key());
    componentNode->SetSelected(true);
    componentNode->EnsureVisible();
  });
}

// Not handled: a failure goes to the editor that raised the click.
void ExplorerCommands::mnuhImport_Click() {
  navigation_.tvProject_DblClick();
  ImportFile(g_);
}

// Not handled.
void ExplorerCommands::mnuhExport_Click() {
  Ref<host::Node> node = state_.tvProject->SelectedItem();
  navigation_.tvProject_DblClick();
  if (tree::ActionsOf(tree::KindOfTag(node->Tag())).exportFocusesCode) {
    tree::VBComponentGet(g_.gVBE, node->Key(), &state_)
        ->CodeModule()
        ->CodePane()
        ->Window()
        ->SetFocus();
  }
  ExportFile(g_);
  g_.gToolWindow->SetFocus();
}

}  // namespace trevlin::commands
