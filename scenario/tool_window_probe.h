// The add-in's tool window as a scenario's user sees and handles it: the tree, its toolbar, the
// context menu, and whether the window shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/menu_item_state.h"
#include "scenario/tree_rows.h"

namespace trevlin::scenario {

// What a backend must give of the tool window the add-in made last: the simulated backend reads
// and clicks its simulated controls; a backend over a real add-in reads and clicks the real
// tree view and toolbar. The tree is given as rows, which scenario/tree_rows.h draws and writes
// as JSON for every backend alike. Nodes are named by their keys. The user's actions raise what the
// control or the add-in's handlers raise (a key not in the tree, a node inside a collapsed one: the
// user cannot click what is not on the screen). Without a tool window every member fails through
// Fail() with "the editor has no tool window"; a window whose document has made no tree view or
// toolbar fails the members that need it.
class ToolWindowProbe {
 public:
  virtual ~ToolWindowProbe() = default;

  virtual std::string Caption() = 0;
  virtual bool Visible() = 0;

  // Every node, parents before their children, each level in its order, hidden ones included:
  // what the tree is drawn and written as JSON from, and what the scenario language's short
  // references (a node's text, Module.Procedure, a shown node's number) are resolved against.
  virtual std::vector<TreeRow> TreeRows() = 0;
  // Nothing when no node is selected.
  virtual std::optional<std::string> SelectedKey() = 0;
  // The node's image key; nothing when the tree has no node of that key.
  virtual std::optional<std::string> NodeImage(std::string_view key) = 0;

  virtual void Click(std::string_view key) = 0;
  virtual void RightClick(std::string_view key) = 0;
  virtual void DoubleClick(std::string_view key) = 0;
  // A click on the node's expand mark.
  virtual void Expand(std::string_view key) = 0;
  virtual void Collapse(std::string_view key) = 0;
  // The key goes down and up in the tree; keyCode is a virtual-key code (13 Enter, 113 F2). The
  // arrows, Home, End, PageUp and PageDown move the selection as the Win32 tree view does.
  virtual void PressKey(int32_t keyCode) = 0;

  // A click on the toolbar's button; a disabled button fails, saying so.
  virtual void PressButton(std::string_view key) = 0;
  // Nothing when the toolbar has no button of that key.
  virtual std::optional<bool> ButtonEnabled(std::string_view key) = 0;

  // Picks an item of the open context menu by the captions down to it (a submenu's caption, then
  // its item's; each exactly, else without access keys and letter case); the menu closes first,
  // as a menu does. Fails when no menu is open, it shows no such item, or the item is disabled.
  virtual void PickMenuItem(std::span<const std::string> captions) = 0;
  // The name of the context menu shown last, open or closed since (as of the end of the latest
  // command, see AfterCommand); nothing before the first.
  virtual std::optional<std::string> ShownMenu() = 0;
  // An item of that menu, hidden ones included; fails when there is none.
  virtual MenuItemState ShownMenuItem(std::span<const std::string> captions) = 0;

  // Called by the runner after every command: remembers the context menu shown during it.
  virtual void AfterCommand() = 0;
};

}  // namespace trevlin::scenario
