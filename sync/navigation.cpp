// Navigation from the tree: the toolbar for a node, and moving the editor to the selected node.
#include "addin/error_handling.h"
#include "runtime/text.h"
#include "tree/doc_trevlin.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

namespace trevlin::tree {

using addin::ReportingScope;
using addin::SilentLeave;
using addin::Try;

// Reporting without line numbers; leaves at the first failure.
void docTrevlin::tvProject_NodeClick(const Ref<host::Node>& Node) {
  ReportingScope proc(*g_->system, "docTrevlin.tvProject_NodeClick", ReportingScope::After::kLeave);
  proc.Run([&] {
    Ref<host::ToolbarButton> viewCode = tbView->Buttons("View Code");
    Ref<host::ToolbarButton> viewObject = tbView->Buttons("View Object");
    Ref<host::ToolbarButton> addProcedure = tbView->Buttons("Add Procedure");
    Ref<host::ToolbarButton> addProperty = tbView->Buttons("Add Property");
    const std::string tag = Node->Tag();
    std::string folderText;
    if (tag == kTagProcedure) {
      folderText = Node->Parent()->Parent()->Text();
    } else if (tag == kTagComponent) {
      folderText = Node->Parent()->Text();
    }
    const bool code = tag == kTagProcedure || tag == kTagComponent;
    viewCode->SetEnabled(code);
    addProcedure->SetEnabled(code);
    addProperty->SetEnabled(code);
    viewObject->SetEnabled(code && folderText != kFolderModules &&
                           folderText != kFolderClassModules);
  });
}

// Stops tracking while it moves the editor; always restarts it and clears mfPrint.
void docTrevlin::tvProject_DblClick() {
  Timer1->SetInterval(0);
  Try([&] {
    Ref<host::Node> node = tvProject->SelectedItem();
    if (!node) return;
    const std::string tag = node->Tag();
    if (tag == kTagProcedure) {
      PositionSet(node, true);
    } else if (tag == kTagComponent) {
      PositionSet(node, mfPrint);
    } else if (tag == kTagProject || tag == kTagFolder) {
      g_->gVBE->SetActiveVBProject(VBProjectGet(node->Key()));
    }
  });
  mfPrint = false;
  Timer1->SetInterval(kTrackingInterval);
}

// Not handled: Enter goes to the node on release; other keys do nothing.
void docTrevlin::tvProject_KeyUp(int32_t KeyCode, int32_t /*Shift*/) {
  if (KeyCode == host::vbKeyReturn) tvProject_DblClick();
}

// Silent leave up to the selection of the component's node, which is silent continue.
void docTrevlin::PositionSet(const Ref<host::Node>& node, bool fActivate) {
  const bool shown = SilentLeave([&] {
    const std::string key = node->Key();
    Ref<host::VBComponent> component = VBComponentGet(key);
    const std::vector<std::string> parts = SplitKey(key);
    Ref<host::CodeModule> module = component->CodeModule();
    module->CodePane()->Show();
    if (!fActivate) return;

    if (parts.size() > 2) {
      const std::vector<std::string> words = Split(parts[2], " ");
      const std::string& name = words.front();
      int32_t kind = host::vbext_pk_Proc;
      if (words.size() > 2) {
        const std::string suffix = words[1] + " " + words[2];
        if (suffix == "(Property Get)") {
          kind = host::vbext_pk_Get;
        } else if (suffix == "(Property Let)") {
          kind = host::vbext_pk_Let;
        } else if (suffix == "(Property Set)") {
          kind = host::vbext_pk_Set;
        }
      }
      const int32_t line = name == kDeclaration ? 1 : module->ProcBodyLine(name, kind);
      module->CodePane()->SetSelection({line, 1, line, 1});
    }
    Timer1->SetInterval(0);
    Ref<host::Window> window = module->CodePane()->Window();
    window->SetVisible(false);
    window->SetVisible(true);
    Timer1->SetInterval(kTrackingInterval);
    window->SetFocus();
  });
  if (!shown || fActivate) return;

  std::string selectKey;
  Try([&] { selectKey = ProjectKeyGet(g_->gVBE->ActiveVBProject()); });
  Try([&] {
    Ref<host::VBComponent> selected = g_->gVBE->SelectedVBComponent();
    if (selected) selectKey = JoinKey(selectKey, selected->Name());
  });
  Try([&] { tvProject->Nodes()->Item(selectKey)->SetSelected(true); });
}

}  // namespace trevlin::tree
