// Navigation from the tree: the toolbar for a node, and moving the editor to the selected node.
#include "sync/navigation.h"

#include <string>

#include "base/error_handling.h"
#include "tree/node_actions.h"
#include "tree/node_identity.h"
#include "tree/node_lookup.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

namespace trevlin::sync {

using base::ReportingScope;
using base::SilentLeave;
using base::Try;
using tree::ExplorerState;

void Navigation::tvProject_NodeClick(const Ref<host::Node>& Node) {
  UpdateButtons(Node);
}

// Reporting without line numbers; leaves at the first failure.
void Navigation::UpdateButtons(const Ref<host::Node>& node) {
  ReportingScope proc(g_, "docTrevlin.tvProject_NodeClick", ReportingScope::After::kLeave);
  proc.Run([&] {
    Ref<host::ToolbarButton> viewCode = state_.tbView->Buttons("View Code");
    Ref<host::ToolbarButton> viewObject = state_.tbView->Buttons("View Object");
    Ref<host::ToolbarButton> addProcedure = state_.tbView->Buttons("Add Procedure");
    Ref<host::ToolbarButton> addProperty = state_.tbView->Buttons("Add Property");
    const tree::NodeActions& actions = tree::ActionsOf(tree::KindOfTag(node->Tag()));
    const bool object = tree::AllowsViewObject(actions, node);
    viewCode->SetEnabled(actions.code);
    addProcedure->SetEnabled(actions.code);
    addProperty->SetEnabled(actions.code);
    viewObject->SetEnabled(object);
  });
}

// Stops tracking while it moves the editor; always restarts it and clears mfPrint.
void Navigation::tvProject_DblClick() {
  Try([&] { state_.Timer1->SetInterval(0); });
  Try([&] {
    Ref<host::Node> node = state_.tvProject->SelectedItem();
    if (!node) return;
    switch (tree::ActionsOf(tree::KindOfTag(node->Tag())).go) {
      case tree::NodeActions::Go::kProcedure:
        PositionSet(node, true);
        break;
      case tree::NodeActions::Go::kComponent:
        PositionSet(node, state_.mfPrint);
        break;
      case tree::NodeActions::Go::kProject:
        g_.gVBE->SetActiveVBProject(tree::VBProjectGet(g_.gVBE, node->Key(), &state_));
        break;
      case tree::NodeActions::Go::kNothing:
        break;
    }
  });
  state_.mfPrint = false;
  Try([&] { state_.Timer1->SetInterval(ExplorerState::kTrackingInterval); });
}

// Not handled: Enter goes to the node on release; other keys do nothing.
void Navigation::tvProject_KeyUp(int32_t KeyCode, int32_t /*Shift*/) {
  if (KeyCode == host::vbKeyReturn) tvProject_DblClick();
}

// Silent leave up to the selection of the component's node, which is silent continue.
void Navigation::PositionSet(const Ref<host::Node>& node, bool fActivate) {
  const bool shown = SilentLeave([&] {
    const std::string key = node->Key();
    Ref<host::VBComponent> component = tree::VBComponentGet(g_.gVBE, key, &state_);
    const tree::NodeIdentity identity = tree::NodeIdentity::OfKey(key);
    Ref<host::CodeModule> module = component->CodeModule();
    module->CodePane()->Show();
    if (!fActivate) return;

    if (identity.kind == tree::NodeKind::kProcedure) {
      const int32_t line = identity.IsDeclarations()
                               ? 1
                               : module->ProcBodyLine(identity.procedure, identity.procedureKind);
      module->CodePane()->SetSelection({line, 1, line, 1});
    }
    state_.Timer1->SetInterval(0);
    Ref<host::Window> window = module->CodePane()->Window();
    window->SetVisible(false);
    window->SetVisible(true);
    state_.Timer1->SetInterval(ExplorerState::kTrackingInterval);
    window->SetFocus();
  });
  if (!shown || fActivate) return;

  std::string selectKey;
  Try([&] { selectKey = tree::ProjectKeyGet(g_.gVBE->ActiveVBProject()); });
  Try([&] {
    Ref<host::VBComponent> selected = g_.gVBE->SelectedVBComponent();
    if (selected) selectKey = tree::NodeIdentity::Component(selectKey, selected->Name()).Key();
  });
  Try([&] { state_.tvProject->Nodes()->Item(selectKey)->SetSelected(true); });
}

}  // namespace trevlin::sync
