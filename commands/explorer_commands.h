// The explorer commands behind the context menu and the toolbar: each moves the editor to the
// selected node, then runs the editor's own command, found by bar and captions or by control Id.
#pragma once

#include <cstdint>

#include "base/m_global.h"
#include "commands/context_menu_items.h"
#include "sync/navigation.h"
#include "tree/explorer_state.h"
#include "tree/procedure_nodes.h"

namespace trevlin::commands {

class ExplorerCommands {
 public:
  ExplorerCommands(base::mGlobal& global, tree::ExplorerState& state, const ContextMenuItems& items,
                   sync::Navigation& navigation, tree::ProcedureNodes& procedures)
      : g_(global),
        state_(state),
        items_(items),
        navigation_(navigation),
        procedures_(procedures) {}

  void mnuhViewObject_Click();
  void mnuhViewCode_Click();
  void mnuhProperties_Click();
  void mnuhRemove_Click();
  void mnuhImport_Click();
  void mnuhExport_Click();
  void mnuhPrint_Click();
  void mnuhHide_Click();
  void mnuhAddModule_Click();
  void mnuhAddClassModule_Click();
  void mnuhAddUserForm_Click();
  // The handlers of the unconnected sinks (ContextMenuItems says why they are kept).
  void mnuhAddForm_Click();
  void mnuhAddMDIForm_Click();
  void mnuhAddUserControl_Click();
  void mnuhAddPropertyPage_Click();
  void mnuhAddUserDocument_Click();
  void tbView_ButtonClick(const Ref<host::ToolbarButton>& Button);

 private:
  void VBComponentInsert(int32_t lID);
  void AddProcedure();

  base::mGlobal& g_;
  tree::ExplorerState& state_;
  const ContextMenuItems& items_;
  sync::Navigation& navigation_;
  tree::ProcedureNodes& procedures_;
};

}  // namespace trevlin::commands
