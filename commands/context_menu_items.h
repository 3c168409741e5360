// The context menu's popup bar, its items and their command-bar event sinks: built by the
// context menu, read by the commands (the Remove item's caption names what it removes).
#pragma once

#include <string>
#include <string_view>

#include "host/host.h"

namespace trevlin::commands {

// The Remove item's caption for a component, which is the caption of the editor's own Remove on
// its Project Window bar as well: the menu gives it, and the command finds the editor's control
// by it, both from the component's name.
inline std::string ComponentRemoveCaption(std::string_view component) {
  return "&Remove " + std::string(component) + "...";
}

struct ContextMenuItems {
  Ref<host::CommandBar> mnuPopUp;
  Ref<host::CommandBarControl> mnuViewObject, mnuViewCode, mnuProperties, mnuAdd, mnuImport,
      mnuExport, mnuRemove, mnuPrint, mnuHide, mnuAddModule, mnuAddClassModule, mnuAddUserForm;
  // An event object's handler lives while it is held here.
  Ref<host::CommandBarEvents> mnuhViewObject, mnuhViewCode, mnuhProperties, mnuhRemove, mnuhImport,
      mnuhExport, mnuhPrint, mnuhHide, mnuhAddModule, mnuhAddClassModule, mnuhAddUserForm;
  // The sinks of the editor's other insert commands (a form, an MDI form, a user control, a
  // property page, a user document). No menu item is connected to them, so they stay nothing,
  // and their handlers (ExplorerCommands::mnuhAddForm_Click ...) run only when called: they
  // are kept because the document's interface exposes them and callers may rely on them.
  Ref<host::CommandBarEvents> mnuhAddForm, mnuhAddMDIForm, mnuhAddUserControl, mnuhAddPropertyPage,
      mnuhAddUserDocument;
};

}  // namespace trevlin::commands
