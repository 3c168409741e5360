// The editor's own commands that stand behind its built-in command-bar controls.
#pragma once

#include <string_view>

namespace trevlin::sim {

enum class EditorCommand {
  kNone,  // a control of an add-in: its Click event is all there is
  kViewCode,
  kViewObject,
  kProjectProperties,
  kPropertiesWindow,
  kProjectExplorer,
  kPrint,
  kRemove,
  kInsertProcedure,
  kInsertUserForm,
  kInsertModule,
  kInsertClassModule,
  kInsertForm,
  kInsertMDIForm,
  kInsertUserControl,
  kInsertPropertyPage,
  kInsertUserDocument,
};

// The command's name in the editor's record of commands run ("Insert Module").
std::string_view CommandName(EditorCommand command);

// The component type that an Insert command adds; 0 for the other commands.
int InsertedType(EditorCommand command);

}  // namespace trevlin::sim
