// The state of a menu item or command-bar control as a user sees it.
#pragma once

namespace trevlin::scenario {

struct MenuItemState {
  bool enabled = false;
  bool visible = false;
};

}  // namespace trevlin::scenario
