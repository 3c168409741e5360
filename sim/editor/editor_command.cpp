// Names of the editor's commands and the component types its Insert commands add.
#include "sim/editor/editor_command.h"

#include "host/vb_component.h"

namespace trevlin::sim {

std::string_view CommandName(EditorCommand command) {
  switch (command) {
    case EditorCommand::kNone:
      return "";
    case EditorCommand::kViewCode:
      return "View Code";
    case EditorCommand::kViewObject:
      return "View Object";
    case EditorCommand::kProjectProperties:
      return "Project Properties";
    case EditorCommand::kPropertiesWindow:
      return "Properties Window";
    case EditorCommand::kProjectExplorer:
      return "Project Explorer";
    case EditorCommand::kPrint:
      return "Print";
    case EditorCommand::kRemove:
      return "Remove";
    case EditorCommand::kInsertProcedure:
      return "Insert Procedure";
    case EditorCommand::kInsertUserForm:
      return "Insert UserForm";
    case EditorCommand::kInsertModule:
      return "Insert Module";
    case EditorCommand::kInsertClassModule:
      return "Insert Class Module";
    case EditorCommand::kInsertForm:
      return "Insert Form";
    case EditorCommand::kInsertMDIForm:
      return "Insert MDI Form";
    case EditorCommand::kInsertUserControl:
      return "Insert User Control";
    case EditorCommand::kInsertPropertyPage:
      return "Insert Property Page";
    case EditorCommand::kInsertUserDocument:
      return "Insert User Document";
  }
  return "";
}

int InsertedType(EditorCommand command) {
  switch (command) {
    case EditorCommand::kInsertUserForm:
      return host::vbext_ct_MSForm;
    case EditorCommand::kInsertModule:
      return host::vbext_ct_StdModule;
    case EditorCommand::kInsertClassModule:
      return host::vbext_ct_ClassModule;
    case EditorCommand::kInsertForm:
      return host::vbext_ct_VBForm;
    case EditorCommand::kInsertMDIForm:
      return host::vbext_ct_VBMDIForm;
    case EditorCommand::kInsertUserControl:
      return host::vbext_ct_UserControl;
    case EditorCommand::kInsertPropertyPage:
      return host::vbext_ct_PropPage;
    case EditorCommand::kInsertUserDocument:
      return host::vbext_ct_DocObject;
    default:
      return 0;
  }
}

}  // namespace trevlin::sim
