// Walking command bars by captions.
#include "sim/backend/command_bar_captions.h"

#include <vector>

#include "runtime/text.h"
#include "scenario/scenario_failed.h"
#include "scenario/suggestions.h"
#include "sim/editor/command_bars.h"

namespace trevlin::sim {

using scenario::Fail;

namespace {

// The control of the caption among the bar's: the one of that caption exactly, else the one
// whose caption reads the same without its access key, letter case ignored.
SimCommandBarControl* FindCaption(const SimCommandBar& bar, const std::string& caption,
                                  bool visibleOnly) {
  SimCommandBarControl* exact = bar.controls().Find(caption);
  if (exact != nullptr && (!visibleOnly || exact->visible())) return exact;
  const std::string typed = CaptionWithoutAccessKey(caption);
  std::vector<SimCommandBarControl*> found;
  for (const auto& control : bar.controls().list()) {
    if (visibleOnly && !control->visible()) continue;
    if (EqualsIgnoreCase(CaptionWithoutAccessKey(control->caption()), typed)) {
      found.push_back(control.get());
    }
  }
  if (found.size() > 1) Fail(bar.name() + " has several items \"" + caption + "\"");
  return found.empty() ? nullptr : found.front();
}

std::string NotFound(const SimCommandBar& bar, const std::string& path, const std::string& caption,
                     bool visibleOnly) {
  std::vector<std::string> captions;
  for (const auto& control : bar.controls().list()) {
    if (!visibleOnly || control->visible()) captions.push_back(control->caption());
  }
  std::vector<std::string> plain;
  for (const std::string& each : captions) plain.push_back(CaptionWithoutAccessKey(each));
  std::vector<std::string> near;
  for (const std::string& name : scenario::Suggestions(CaptionWithoutAccessKey(caption), plain)) {
    near.push_back("\"" + name + "\"");
  }
  return path + (visibleOnly ? " shows no item \"" : " has no item \"") + caption + "\"" +
         scenario::DidYouMean(near);
}

}  // namespace

std::string CaptionWithoutAccessKey(std::string_view caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      plain += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      plain += '&';
      ++i;
    }
  }
  return plain;
}

SimCommandBarControl& ControlByCaptions(const SimCommandBar& bar,
                                        std::span<const std::string> captions, bool visibleOnly) {
  if (captions.empty()) Fail("name an item of " + bar.name());
  const SimCommandBar* current = &bar;
  SimCommandBarControl* control = nullptr;
  std::string path = bar.name();
  for (const std::string& caption : captions) {
    if (current == nullptr) Fail(path + " is no menu: it has no item \"" + caption + "\"");
    control = FindCaption(*current, caption, visibleOnly);
    if (control == nullptr) Fail(NotFound(*current, path, caption, visibleOnly));
    path += " > " + control->caption();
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
