// The context menu's popup bar, its items and their command-bar event sinks: built by the
// context menu, read by the commands (the Remove item's caption names what it removes).
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"

namespace trevlin::commands {

// The Remove item's caption for a component: the editor's own Remove has the same in English.
inline std::string RemoveCaption(std::string_view component) {
  return "&Remove " + std::string(component) + "...";
}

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
