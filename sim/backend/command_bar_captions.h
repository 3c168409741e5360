// Finding command-bar controls by captions, as scenarios name the editor's menus and the
// add-in's context menu.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace trevlin::sim {

class SimCommandBar;
class SimCommandBars;
class SimCommandBarControl;

// The caption as the menu shows it: each access key's "&" dropped, "&&" one "&".
std::string CaptionWithoutAccessKey(std::string_view caption);

// The control reached from bar through the captions, each one a control of the menu of the one
// before: the control of that caption exactly, else the one alone whose caption reads the same
// without access keys, letter case ignored (a scenario of exact captions means what it did).
// Fails naming the first caption not found, with the nearest captions, or not visible when
// visibleOnly: a user cannot pick a hidden item.
SimCommandBarControl& ControlByCaptions(const SimCommandBar& bar,
                                        std::span<const std::string> captions, bool visibleOnly);

// For menu: the first caption names a bar, or is a caption of "Menu Bar" when no bar has that
// name; the captions after it lead to the control.
SimCommandBarControl& MenuControl(const SimCommandBars& bars,
                                  std::span<const std::string> captions);

}  // namespace trevlin::sim
