// The simulated toolbar's buttons and clicks.
#include "sim/controls/sim_toolbar.h"

#include <algorithm>
#include <utility>

#include "runtime/error.h"
#include "runtime/text.h"
#include "sim/controls/sim_image_list.h"
#include "treeview/raise_event.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kToolbar = "Toolbar";
constexpr std::string_view kButton = "Button";
}  // namespace

SimToolbarButton::SimToolbarButton(FaultInjector& faults, std::string key, std::string image,
                                   std::string toolTip)
    : faults_(faults),
      key_(std::move(key)),
      image_(std::move(image)),
      toolTip_(std::move(toolTip)) {}

std::string SimToolbarButton::Key() {
  faults_.Check(kButton, "Key");
  return key_;
}

bool SimToolbarButton::Enabled() {
  faults_.Check(kButton, "Enabled");
  return enabled_;
}

void SimToolbarButton::SetEnabled(bool enabled) {
  faults_.Check(kButton, "Enabled");
  enabled_ = enabled;
}

void SimToolbar::SetImageList(const Ref<host::ImageList>& imageList) {
  faults_.Check(kToolbar, "ImageList");
  imageList_ = imageList;
}

// A linear search: a toolbar holds a handful of buttons.
std::shared_ptr<SimToolbarButton> SimToolbar::Lookup(std::string_view key) const {
  const auto found = std::find_if(buttons_.begin(), buttons_.end(),
                                  [&](const auto& b) { return EqualsIgnoreCase(b->key(), key); });
  return found == buttons_.end() ? nullptr : *found;
}

SimToolbarButton* SimToolbar::Find(std::string_view key) const {
  return Lookup(key).get();
}

Ref<host::ToolbarButton> SimToolbar::AddButton(std::string_view key, std::string_view image,
                                               std::string_view toolTip) {
  faults_.Check(kToolbar, "AddButton");
  if (!key.empty() && Find(key)) Raise(err::kKeyNotUnique, kToolbar);
  const Ref<SimImageList> list = RefCast<SimImageList>(imageList_);
  if (!image.empty() && list && !list->Contains(image)) {
    Raise(err::kElementNotFound, kToolbar, "No image \"" + std::string(image) + "\" in the list");
  }
  buttons_.push_back(std::make_shared<SimToolbarButton>(faults_, std::string(key),
                                                        std::string(image), std::string(toolTip)));
  return Ref<host::ToolbarButton>(buttons_.back());
}

Ref<host::ToolbarButton> SimToolbar::Buttons(std::string_view key) {
  faults_.Check(kToolbar, "Buttons");
  std::shared_ptr<SimToolbarButton> button = Lookup(key);
  if (!button) Raise(err::kElementNotFound, kToolbar);
  return Ref<host::ToolbarButton>(std::move(button));
}

void SimToolbar::OnButtonClick(std::function<void(const Ref<host::ToolbarButton>&)> handler) {
  faults_.Check(kToolbar, "OnButtonClick");
  onButtonClick_ = std::move(handler);
}

void SimToolbar::UserClickButton(std::string_view key) {
  std::shared_ptr<SimToolbarButton> button = Lookup(key);
  if (!button) {
    Raise(err::kElementNotFound, "Trevlin.Simulation",
          "No toolbar button \"" + std::string(key) + "\" to click");
  }
  if (!button->enabled()) return;
  treeview::RaiseEvent(onButtonClick_, Ref<host::ToolbarButton>(std::move(button)));
}

std::string SimToolbar::Render() const {
  std::string out;
  for (const auto& button : buttons_) {
    out += button->key();
    if (!button->enabled()) out += " (disabled)";
    out += '\n';
  }
  return out;
}

}  // namespace trevlin::sim
