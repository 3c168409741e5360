// Walking command bars by captions.
#include "sim/backend/command_bar_captions.h"

#include "scenario/scenario_failed.h"
#include "sim/editor/command_bars.h"

namespace trevlin::sim {

using scenario::Fail;

SimCommandBarControl& ControlByCaptions(const SimCommandBar& bar,
                                        std::span<const std::string> captions, bool visibleOnly) {
  if (captions.empty()) Fail("name an item of " + bar.name());
  const SimCommandBar* current = &bar;
  SimCommandBarControl* control = nullptr;
  std::string path = bar.name();
  for (const std::string& caption : captions) {
    control = current != nullptr ? current->controls().Find(caption) : nullptr;
    if (control == nullptr || (visibleOnly && !control->visible())) {
      Fail(path + (visibleOnly ? " shows no item \"" : " has no item \"") + caption + "\"");
    }
    path += " > " + caption;
    current = control->menu();
  }
  return *control;
}

SimCommandBarControl& MenuControl(const SimCommandBars& bars,
                                  std::span<const std::string> captions) {
  if (const SimCommandBar* bar = bars.Find(captions.front())) {
    return ControlByCaptions(*bar, captions.subspan(1), false);
  }
  const SimCommandBar* menuBar = bars.Find("Menu Bar");
  if (menuBar == nullptr) Fail("the editor has no bar named " + captions.front());
  return ControlByCaptions(*menuBar, captions, false);
}

}  // namespace trevlin::sim
