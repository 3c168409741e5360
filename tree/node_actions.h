// What a node of each kind allows: the toolbar buttons and menu items it enables, and what each
// command runs for it. The toolbar, the context menu and the commands all ask this table.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/host.h"
#include "tree/node_identity.h"

namespace trevlin::tree {

struct NodeActions {
  // The code commands: the toolbar's View Code, Add Procedure and Add Property, and the menu's
  // View Code; View Object too, outside the Modules and Class Modules folders.
  bool code = false;
  // How many parents up the folder node is, whose text decides View Object.
  int32_t folderUp = 0;
  // The menu's Export item.
  bool exportItem = false;
  enum class Remove {
    kNone,          // disabled
    kEditorRemove,  // the editor's own Remove of the component; disabled for a host document
    kCodeRemove,    // the add-in's removal of the procedure's code
  } remove = Remove::kNone;
  // Properties: the project's dialog, or the Properties window.
  bool projectProperties = false;
  enum class Go {
    kNothing,
    kProject,    // the project is made the active one
    kComponent,  // the component's code pane is shown
    kProcedure,  // the code pane is shown with the caret at the procedure
  } go = Go::kNothing;
  // Print and Export bring the component's code window to the front first.
  bool printFocusesCode = false;
  bool exportFocusesCode = false;
};

const NodeActions& ActionsOf(NodeKind kind);

// View Object for a node of those actions: the code commands, outside the Modules and Class
// Modules folders. Reads the folder node's text, and raises what reading it raises.
bool AllowsViewObject(const NodeActions& actions, const Ref<host::Node>& node);

}  // namespace trevlin::tree
