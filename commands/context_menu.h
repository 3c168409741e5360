// The tree's context menu: built once as the editor's popup bar "TrevlinPopUp", adjusted to the
// selected node before each showing, opened by a right click.
#pragma once

#include <cstdint>

#include "base/error_handling.h"
#include "base/m_global.h"
#include "commands/context_menu_items.h"
#include "commands/explorer_commands.h"
#include "tree/explorer_state.h"

namespace trevlin::commands {

class ContextMenu {
 public:
  ContextMenu(base::mGlobal& global, tree::ExplorerState& state, ContextMenuItems& items,
              ExplorerCommands& commands)
      : g_(global), state_(state), items_(items), commands_(commands) {}

  using Reports = base::ReportingScope::Reports;

  // Builds the popup bar and its items and connects each item's sink to its command.
  void PopUpMenuCreate(Reports reports = Reports::kShown);
  // Every press on the tree sets or clears the right-button flag.
  void tvProject_MouseDown(int32_t Button);
  // A right click shows the menu for the selected node, made again first when it is not whole.
  void tvProject_Click();
  // A press on the document outside the tree.
  void ClearRightButton() { mfRightButton = false; }

 private:
  void PopUpMenuConnect(bool quiet);
  bool PopUpMenuWhole() const;
  void UnnamedCaptions(base::ReportingScope& proc);
  void PopUpMenuCustomize(const Ref<host::Node>& rNode);

  base::mGlobal& g_;
  tree::ExplorerState& state_;
  ContextMenuItems& items_;
  ExplorerCommands& commands_;
  bool mfRightButton = false;
};

}  // namespace trevlin::commands
