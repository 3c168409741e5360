// Walking command bars by captions.
#include "sim/backend/command_bar_captions.h"

#include <algorithm>
#include <vector>

#include "runtime/text.h"
#include "scenario/scenario_failed.h"
#include "scenario/suggestions.h"
#include "sim/editor/command_bars.h"

namespace trevlin::sim {

using scenario::Fail;

namespace {

// The caption's words without access keys, letter case, and the dots of an item that opens a
// dialog ("modReport Prop&erties..." gives modreport and properties).
std::vector<std::string> CaptionWords(std::string_view caption) {
  std::vector<std::string> words;
  const std::string plain = FoldCase(CaptionWithoutAccessKey(caption));
  std::size_t start = 0;
  while (start < plain.size()) {
    std::size_t end = plain.find(' ', start);
    if (end == std::string::npos) end = plain.size();
    std::string word = plain.substr(start, end - start);
    while (word.ends_with('.')) word.pop_back();
    if (!word.empty()) words.push_back(std::move(word));
    start = end + 1;
  }
  return words;
}

// Whether the typed words come in the caption's words, one after the other.
bool HasWords(std::string_view caption, const std::vector<std::string>& typed) {
  const std::vector<std::string> words = CaptionWords(caption);
  if (typed.empty() || typed.size() > words.size()) return false;
  for (std::size_t at = 0; at + typed.size() <= words.size(); ++at) {
    if (std::equal(typed.begin(), typed.end(), words.begin() + static_cast<std::ptrdiff_t>(at))) {
      return true;
    }
  }
  return false;
}

// A bar as the user knows it: a context menu by that word, a bar or menu by its name.
std::string Named(const SimCommandBar& bar) {
  return bar.isPopup() && bar.owner() == nullptr ? "the context menu" : bar.name();
}

// The control of the caption among the bar's: the one of that caption exactly, else the one
// whose caption reads the same without its access key, letter case ignored, else the one whose
// caption has the typed words among its own ("Properties" for "modReport Prop&erties...").
SimCommandBarControl* FindCaption(const SimCommandBar& bar, const std::string& caption,
                                  bool visibleOnly) {
  SimCommandBarControl* exact = bar.controls().Find(caption);
  if (exact != nullptr && (!visibleOnly || exact->visible())) return exact;
  const std::string typed = CaptionWithoutAccessKey(caption);
  const std::vector<std::string> words = CaptionWords(caption);
  for (const bool byWords : {false, true}) {
    std::vector<SimCommandBarControl*> found;
    for (const auto& control : bar.controls().list()) {
      if (visibleOnly && !control->visible()) continue;
      if (byWords ? HasWords(control->caption(), words)
                  : EqualsIgnoreCase(CaptionWithoutAccessKey(control->caption()), typed)) {
        found.push_back(control.get());
      }
    }
    if (found.size() > 1) {
      std::string each;
      for (const SimCommandBarControl* control : found) {
        each += (each.empty() ? "\"" : ", \"") + CaptionWithoutAccessKey(control->caption()) + "\"";
      }
      Fail(Named(bar) + " has several items \"" + caption + "\": " + each);
    }
    if (!found.empty()) return found.front();
  }
  return nullptr;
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
  std::string path = Named(bar);
  for (const std::string& caption : captions) {
    if (current == nullptr) Fail(path + " is no menu: it has no item \"" + caption + "\"");
    control = FindCaption(*current, caption, visibleOnly);
    if (control == nullptr) Fail(NotFound(*current, path, caption, visibleOnly));
    path += " > " + CaptionWithoutAccessKey(control->caption());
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
