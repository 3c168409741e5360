// The tracking tick: change detection, then the node of the procedure at the caret.
#include "addin/error_handling.h"
#include "runtime/text.h"
#include "tree/doc_trevlin.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

namespace trevlin::tree {

using addin::SilentLeave;
using addin::Try;

// Silent leave: the next tick starts afresh.
void docTrevlin::Timer1_Timer() {
  SilentLeave([&] {
    if (mfInitialized) VBProjectsCorrespondence();
    if (IsCodeWindow()) CurrentProcedure();
  });
}

// Silent leave: any failure while asking gives false.
bool docTrevlin::IsCodeWindow() {
  bool code = false;
  SilentLeave([&] {
    if (g_->gVBE->VBProjects()->Count() == 0) return;
    code = g_->gVBE->ActiveWindow()->Type() == host::vbext_wt_CodeWindow;
  });
  return code;
}

// Silent leave until the repainting is suspended, then silent continue with the repainting
// always resumed. The result is the procedure key, empty when none was computed.
std::string docTrevlin::CurrentProcedure() {
  std::string procedureKey;
  SilentLeave([&] {
    Ref<host::CodePane> pane = g_->gVBE->ActiveCodePane();
    if (!pane) return;
    Ref<host::CodeModule> module = pane->CodeModule();
    Ref<host::VBComponent> component = module->Parent();
    const std::string componentKey =
        JoinKey(ProjectKeyGet(component->Collection()->Parent()), component->Name());

    if (module->CountOfLines() == 0) {
      Ref<host::Node> selected = tvProject->SelectedItem();
      if (!selected || !EqualsIgnoreCase(selected->Key(), componentKey)) {
        Ref<host::Node> node = tvProject->Nodes()->Item(componentKey);
        node->SetSelected(true);
        node->EnsureVisible();
      }
    } else {
      const host::Selection selection = pane->GetSelection();
      int32_t kind = 0;
      // ProcOfLine sets the kind: it must run before the kind is read.
      const std::string name = module->ProcOfLine(selection.endLine, kind);
      std::string text = ProcedureText(name, kind);
      if (text.empty()) text = kDeclaration;
      procedureKey = JoinKey(componentKey, text);

      Ref<host::Node> selected = tvProject->SelectedItem();
      if (!selected || !EqualsIgnoreCase(selected->Key(), procedureKey)) {
        const host::WindowHandle tree = tvProject->hWnd();
        g_->system->SetRedraw(tree, false);
        Ref<host::Node> node;
        if (Try([&] { node = tvProject->Nodes()->Item(procedureKey); })) {
          Try([&] { node->SetSelected(true); });
          // Selecting inside a collapsed component expands it, and its Expand handler lists the
          // procedures afresh: the node to select is then the one of the new listing.
          Try([&] {
            Ref<host::Node> now = tvProject->SelectedItem();
            if (now && EqualsIgnoreCase(now->Key(), procedureKey)) return;
            node = tvProject->Nodes()->Item(procedureKey);
            node->SetSelected(true);
          });
          Try([&] { node->EnsureVisible(); });
          Try([&] { NodeAndProcsCorrespondence(component, node->Parent()); });
        } else {
          // A procedure typed since the last listing: list afresh; the next tick selects it.
          Try([&] { tvProject_Expand(tvProject->Nodes()->Item(componentKey)); });
        }
        Try([&] { g_->system->SetRedraw(tree, true); });
      }
    }

    Ref<host::Node> selected = tvProject->SelectedItem();
    if (selected) tvProject_NodeClick(selected);
  });
  return procedureKey;
}

}  // namespace trevlin::tree
