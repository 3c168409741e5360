// Finding command-bar controls by captions, as scenarios name the editor's menus and the
// add-in's context menu.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace trevlin::sim {

class SimCommandBar;
class SimCommandBars;
class SimCommandBarControl;

// The control reached from bar through the captions, each one a control of the menu of the one
// before (captions compare exactly, ampersands included). Fails naming the first caption not
// found, or not visible when visibleOnly: a user cannot pick a hidden item.
SimCommandBarControl& ControlByCaptions(const SimCommandBar& bar,
                                        std::span<const std::string> captions, bool visibleOnly);

// For menu: the first caption names a bar, or is a caption of "Menu Bar" when no bar has that
// name; the captions after it lead to the control.
SimCommandBarControl& MenuControl(const SimCommandBars& bars,
                                  std::span<const std::string> captions);

}  // namespace trevlin::sim
