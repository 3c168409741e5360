// The tracking tick: change detection, then the node of the procedure at the caret.
#include "sync/tracking.h"

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/node_identity.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

namespace trevlin::sync {

using base::SilentLeave;
using base::Try;

// Silent leave: the next tick starts afresh.
void Tracking::Timer1_Timer() {
  SilentLeave([&] {
    if (state_.mfInitialized) changes_.VBProjectsCorrespondence();
    if (IsCodeWindow()) CurrentProcedure();
  });
}

// Silent leave: any failure while asking gives false.
bool Tracking::IsCodeWindow() {
  bool code = false;
  SilentLeave([&] {
    if (g_.gVBE->VBProjects()->Count() == 0) return;
    code = g_.gVBE->ActiveWindow()->Type() == host::vbext_wt_CodeWindow;
  });
  return code;
}

// Silent leave until the repainting is suspended, then silent continue with the repainting
// always resumed.
void Tracking::CurrentProcedure() {
  SilentLeave([&] {
    Ref<host::CodePane> pane = g_.gVBE->ActiveCodePane();
    if (!pane) return;
    Ref<host::CodeModule> module = pane->CodeModule();
    Ref<host::VBComponent> component = module->Parent();
    const std::string componentKey = tree::NodeIdentity::ComponentKeyOf(
        tree::ProjectKeyGet(component->Collection()->Parent()), component->Name());

    if (module->CountOfLines() == 0) {
      Ref<host::Node> selected = state_.tvProject->SelectedItem();
      if (!selected || !EqualsIgnoreCase(selected->Key(), componentKey)) {
        Ref<host::Node> node = state_.tvProject->Nodes()->Item(componentKey);
        node->SetSelected(true);
        node->EnsureVisible();
      }
    } else {
      const host::Selection selection = pane->GetSelection();
      int32_t kind = 0;
      // ProcOfLine sets the kind: it must run before the kind is read.
      const std::string name = module->ProcOfLine(selection.endLine, kind);
      const std::string procedureKey = tree::NodeIdentity::ProcedureKeyOf(componentKey, name, kind);

      Ref<host::Node> selected = state_.tvProject->SelectedItem();
      if (!selected || !EqualsIgnoreCase(selected->Key(), procedureKey)) {
        const host::WindowHandle tree = state_.tvProject->hWnd();
        g_.system->SetRedraw(tree, false);
        Ref<host::Node> node;
        if (Try([&] { node = state_.tvProject->Nodes()->Item(procedureKey); })) {
          Try([&] { node->SetSelected(true); });
          // Selecting inside a collapsed component expands it, and its Expand handler lists the
          // procedures afresh: the node to select is then the one of the new listing.
          Try([&] {
            Ref<host::Node> now = state_.tvProject->SelectedItem();
            if (now && EqualsIgnoreCase(now->Key(), procedureKey)) return;
            node = state_.tvProject->Nodes()->Item(procedureKey);
            node->SetSelected(true);
          });
          Try([&] { node->EnsureVisible(); });
          Try([&] { procedures_.NodeAndProcsCorrespondence(component, node->Parent()); });
        } else {
          // A procedure typed since the last listing: list afresh; the next tick selects it.
          Try([&] { procedures_.ListAfresh(state_.tvProject->Nodes()->Item(componentKey)); });
        }
        Try([&] { g_.system->SetRedraw(tree, true); });
      }
    }

    Ref<host::Node> selected = state_.tvProject->SelectedItem();
    if (selected) navigation_.UpdateButtons(selected);
  });
}

}  // namespace trevlin::sync
