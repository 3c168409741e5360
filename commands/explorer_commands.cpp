// The explorer commands: each moves the editor to the selected node, then runs the editor's own
// command, found by bar and captions or by control Id.
#include <initializer_list>

#include "addin/error_handling.h"
#include "host/control_ids.h"
#include "runtime/text.h"
#include "tree/doc_trevlin.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

namespace trevlin::tree {

using addin::SilentLeave;
using addin::Try;
namespace control_id = host::control_id;

namespace {

// The editor's command at a bar and a path of captions.
void ExecutePath(const Ref<host::VBE>& vbe, std::string_view bar,
                 std::initializer_list<std::string_view> captions) {
  Ref<host::CommandBarControls> controls = vbe->CommandBars()->Item(bar)->Controls();
  Ref<host::CommandBarControl> control;
  for (std::string_view caption : captions) {
    if (control) controls = control->Controls();
    control = controls->Item(caption);
  }
  control->Execute();
}

void ExecuteId(const Ref<host::VBE>& vbe, int32_t id) {
  vbe->CommandBars()->FindControl(id)->Execute();
}

// The editor's menu command that adds a procedure through its dialog.
constexpr std::string_view kInsertMenu = "Insert";
constexpr std::string_view kInsertProcedure = "Procedure...";

}  // namespace

// Not handled.
void docTrevlin::mnuhViewCode_Click() {
  tvProject_DblClick();
}

// Silent continue.
void docTrevlin::mnuhViewObject_Click() {
  Try([&] { tvProject_DblClick(); });
  Try([&] { ExecutePath(g_->gVBE, "Menu Bar", {"View", "Object"}); });
}

// Silent continue.
void docTrevlin::mnuhProperties_Click() {
  Ref<host::Node> node;
  Try([&] { node = tvProject->SelectedItem(); });
  if (!node) return;
  std::string tag;
  Try([&] { tag = node->Tag(); });
  Try([&] { tvProject_DblClick(); });
  if (tag == kTagProject || tag == kTagFolder) {
    Try([&] { ExecuteId(g_->gVBE, control_id::kProjectProperties); });
  } else {
    Try([&] { ExecutePath(g_->gVBE, "View", {"Properties Window"}); });
  }
}

// Silent continue. A component goes through the editor's own Remove, found by the caption the
// menu item was given for it; a procedure's code is the add-in's own command.
void docTrevlin::mnuhRemove_Click() {
  Ref<host::Node> node;
  Try([&] { node = tvProject->SelectedItem(); });
  if (!node) return;
  std::string tag;
  Try([&] { tag = node->Tag(); });
  Try([&] { tvProject_DblClick(); });
  if (tag == kTagComponent) {
    Try([&] { ExecutePath(g_->gVBE, "Project Window", {mnuRemove->Caption()}); });
  } else if (tag == kTagProcedure) {
    Try([&] { ProcCodeRemove(node); });
  }
}

// Silent continue. The tool window gets the focus back in every case.
void docTrevlin::mnuhPrint_Click() {
  Ref<host::Node> node;
  Try([&] { node = tvProject->SelectedItem(); });
  std::string tag;
  Try([&] { tag = node->Tag(); });
  mfPrint = true;
  Try([&] { tvProject_DblClick(); });
  if (Like(tag, kTagComponent) || Like(tag, kTagProcedure)) {
    Try([&] { VBComponentGet(node->Key())->CodeModule()->CodePane()->Window()->SetFocus(); });
  }
  Try([&] { ExecutePath(g_->gVBE, "File", {"Print..."}); });
  Try([&] { g_->gToolWindow->SetFocus(); });
}

// Not handled.
void docTrevlin::mnuhHide_Click() {
  g_->gToolWindow->SetVisible(false);
}

void docTrevlin::mnuhAddModule_Click() {
  VBComponentInsert(control_id::kInsertModule);
}
void docTrevlin::mnuhAddClassModule_Click() {
  VBComponentInsert(control_id::kInsertClassModule);
}
void docTrevlin::mnuhAddUserForm_Click() {
  VBComponentInsert(control_id::kInsertUserForm);
}
void docTrevlin::mnuhAddForm_Click() {
  VBComponentInsert(control_id::kInsertForm);
}
void docTrevlin::mnuhAddMDIForm_Click() {
  VBComponentInsert(control_id::kInsertMDIForm);
}
void docTrevlin::mnuhAddUserControl_Click() {
  VBComponentInsert(control_id::kInsertUserControl);
}
void docTrevlin::mnuhAddPropertyPage_Click() {
  VBComponentInsert(control_id::kInsertPropertyPage);
}
void docTrevlin::mnuhAddUserDocument_Click() {
  VBComponentInsert(control_id::kInsertUserDocument);
}

// Silent continue.
void docTrevlin::tbView_ButtonClick(const Ref<host::ToolbarButton>& Button) {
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
void docTrevlin::AddProcedure() {
  Try([&] { tvProject_DblClick(); });
  Try([&] { ExecutePath(g_->gVBE, "Menu Bar", {kInsertMenu, kInsertProcedure}); });
}

// Silent leave: ends quietly at the first failure. The yield lets pending ticks run, so change
// detection may add the new component's node before it is selected.
void docTrevlin::VBComponentInsert(int32_t lID) {
  SilentLeave([&] {
    Ref<host::Node> node = tvProject->SelectedItem();
    Ref<host::VBProject> project = VBProjectGet(node->Key());
    if (!project) Raise(err::kObjectNotSet);
    if (!SameObject(g_->gVBE->ActiveVBProject(), project)) g_->gVBE->SetActiveVBProject(project);
    ExecuteId(g_->gVBE, lID);
    g_->system->DoEvents();
    Ref<host::VBComponent> component = g_->gVBE->SelectedVBComponent();
    if (!component->Designer()) {
      component->CodeModule()->CodePane()->Show();
      return;
    }
    component->DesignerWindow()->SetFocus();
    Ref<host::VBComponent> owner = component->CodeModule()->Parent();
    Ref<host::Node> componentNode = tvProject->Nodes()->Item(
        JoinKey(ProjectKeyGet(owner->Collection()->Parent()), owner->Name()));
    componentNode->SetSelected(true);
    componentNode->EnsureVisible();
  });
}

}  // namespace trevlin::tree
