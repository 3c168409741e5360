// The context menu's popup bar, its items and their command-bar event sinks: built by the
// context menu, read by the commands (the Remove item's caption names what it removes).
#pragma once

#include "host/host.h"

namespace trevlin::commands {

struct ContextMenuItems {
  Ref<host::CommandBar> mnuPopUp;
  Ref<host::CommandBarControl> mnuViewObject, mnuViewCode, mnuProperties, mnuAdd, mnuImport,
      mnuExport, mnuRemove, mnuPrint, mnuHide, mnuAddModule, mnuAddClassModule, mnuAddUserForm;
  // An event object's handler lives while it is held here.
  Ref<host::CommandBarEvents> mnuhViewObject, mnuhViewCode, mnuhProperties, mnuhRemove, mnuhImport,
      mnuhExport, mnuhPrint, mnuhHide, mnuhAddModule, mnuhAddClassModule, mnuhAddUserForm,
      mnuhAddForm, mnuhAddMDIForm, mnuhAddUserControl, mnuhAddPropertyPage, mnuhAddUserDocument;
};

}  // namespace trevlin::commands
