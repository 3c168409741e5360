// The command bars, their control collections and the lookups by name, caption and Id.
#include "sim/editor/command_bars.h"

#include <algorithm>

#include "runtime/text.h"
#include "sim/editor/editor_model.h"

namespace trevlin::sim {

namespace {

constexpr int32_t kMsoBarMenuBar = 6;

// Depth first through the popups' menus.
SimCommandBarControl* FindIn(const SimCommandBarControls& controls, int32_t id) {
  for (const std::shared_ptr<SimCommandBarControl>& control : controls.list()) {
    if (control->id() == id) return control.get();
    if (const SimCommandBar* menu = control->menu()) {
      if (SimCommandBarControl* found = FindIn(menu->controls(), id)) return found;
    }
  }
  return nullptr;
}

}  // namespace

SimCommandBar::SimCommandBar(EditorModel& model, std::string name, int32_t position, bool menuBar,
                             bool temporary, SimCommandBarControl* owner)
    : ModelObject(model.faults(), "CommandBar", err::kUnspecified),
      model_(model),
      name_(std::move(name)),
      position_(position),
      menuBar_(menuBar),
      temporary_(temporary),
      owner_(owner),
      controls_(std::make_shared<SimCommandBarControls>(model, *this)) {}

SimCommandBar::~SimCommandBar() = default;

bool SimCommandBar::isPopup() const {
  return position_ == host::msoBarPopup || owner_ != nullptr;
}

std::string SimCommandBar::Name() {
  Enter("Name");
  return name_;
}

Ref<host::CommandBarControls> SimCommandBar::Controls() {
  Enter("Controls");
  return Ref<host::CommandBarControls>(controls_);
}

void SimCommandBar::ShowPopup() {
  Enter("ShowPopup");
  if (!isPopup()) Raise(err::kInvalidCall, kEditorSource, name_ + " is no popup bar");
  model_.SetOpenPopup(shared_from_this());
  model_.CountPopup();
  // The menu's own modal loop: ShowPopup returns when the user has acted on it.
  if (model_.popupShown) model_.popupShown();
}

void SimCommandBar::Remove() {
  MarkRemoved();
  controls_->Remove();
}

SimCommandBarControls::SimCommandBarControls(EditorModel& model, SimCommandBar& bar)
    : ModelObject(model.faults(), "CommandBarControls", err::kUnspecified),
      model_(model),
      bar_(bar) {}

SimCommandBarControls::~SimCommandBarControls() = default;

int32_t SimCommandBarControls::Count() {
  Enter("Count");
  return static_cast<int32_t>(controls_.size());
}

Ref<host::CommandBarControl> SimCommandBarControls::Item(int32_t index) {
  Enter("Item");
  if (index < 1 || index > static_cast<int32_t>(controls_.size())) {
    Raise(err::kInvalidCall, kEditorSource);
  }
  return Ref<host::CommandBarControl>(controls_[static_cast<size_t>(index - 1)]);
}

Ref<host::CommandBarControl> SimCommandBarControls::Item(std::string_view caption) {
  Enter("Item");
  SimCommandBarControl* control = Find(caption);
  if (control == nullptr) {
    Raise(err::kInvalidCall, kEditorSource,
          "No control captioned " + std::string(caption) + " on " + bar_.name());
  }
  return Ref<host::CommandBarControl>(control->shared_from_this());
}

Ref<host::CommandBarControl> SimCommandBarControls::Add(int32_t type) {
  Enter("Add");
  if (type != host::msoControlButton && type != host::msoControlPopup) {
    Raise(err::kInvalidCall, kEditorSource,
          "The editor adds buttons (1) and popups (10), not type " + std::to_string(type));
  }
  return Ref<host::CommandBarControl>(Append(type, 1).shared_from_this());
}

SimCommandBarControl& SimCommandBarControls::Append(int32_t type, int32_t id) {
  controls_.push_back(std::make_shared<SimCommandBarControl>(model_, *this, type, id));
  return *controls_.back();
}

SimCommandBarControl* SimCommandBarControls::Find(std::string_view caption) const {
  const auto it = std::find_if(controls_.begin(), controls_.end(),
                               [&](const auto& c) { return c->caption() == caption; });
  return it == controls_.end() ? nullptr : it->get();
}

void SimCommandBarControls::Erase(SimCommandBarControl& control) {
  std::erase_if(controls_, [&](const auto& c) { return c.get() == &control; });
}

void SimCommandBarControls::Remove() {
  MarkRemoved();
  for (const std::shared_ptr<SimCommandBarControl>& control : controls_) control->Remove();
}

SimCommandBars::SimCommandBars(EditorModel& model)
    : ModelObject(model.faults(), "CommandBars", err::kUnspecified), model_(model) {}

SimCommandBars::~SimCommandBars() = default;

Ref<host::CommandBar> SimCommandBars::Item(std::string_view name) {
  Enter("Item");
  SimCommandBar* bar = Find(name);
  if (bar == nullptr) {
    Raise(err::kInvalidCall, kEditorSource, "No command bar named " + std::string(name));
  }
  return Ref<host::CommandBar>(bar->shared_from_this());
}

Ref<host::CommandBar> SimCommandBars::Add(std::string_view name, int32_t position,
                                          std::optional<bool> menuBar, bool temporary) {
  Enter("Add");
  if (position < 0 || position > kMsoBarMenuBar) {
    Raise(err::kInvalidCall, kEditorSource, "No bar position " + std::to_string(position));
  }
  std::string barName(name);
  for (int n = 1; barName.empty(); ++n) {
    if (Find("Custom" + std::to_string(n)) == nullptr) barName = "Custom" + std::to_string(n);
  }
  if (Find(barName) != nullptr) {
    Raise(err::kInvalidCall, kEditorSource, "A command bar named " + barName + " exists");
  }
  SimCommandBar& bar =
      AddBar(std::move(barName), position, menuBar.value_or(position == kMsoBarMenuBar), temporary);
  return Ref<host::CommandBar>(bar.shared_from_this());
}

Ref<host::CommandBarControl> SimCommandBars::FindControl(int32_t id) {
  Enter("FindControl");
  SimCommandBarControl* control = FindId(id);
  if (control == nullptr) return nullptr;
  return Ref<host::CommandBarControl>(control->shared_from_this());
}

SimCommandBar* SimCommandBars::Find(std::string_view name) const {
  const auto it = std::find_if(bars_.begin(), bars_.end(),
                               [&](const auto& b) { return EqualsIgnoreCase(b->name(), name); });
  return it == bars_.end() ? nullptr : it->get();
}

SimCommandBarControl* SimCommandBars::FindId(int32_t id) const {
  for (const std::shared_ptr<SimCommandBar>& bar : bars_) {
    if (SimCommandBarControl* found = FindIn(bar->controls(), id)) return found;
  }
  return nullptr;
}

SimCommandBar& SimCommandBars::AddBar(std::string name, int32_t position, bool menuBar,
                                      bool temporary) {
  bars_.push_back(std::make_shared<SimCommandBar>(model_, std::move(name), position, menuBar,
                                                  temporary, nullptr));
  return *bars_.back();
}

}  // namespace trevlin::sim
