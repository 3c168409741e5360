// Event sources of command-bar controls and their connection to the editor.
#include "sim/editor/command_bar_events.h"

#include "sim/editor/command_bars.h"
#include "sim/editor/editor_model.h"

namespace trevlin::sim {

SimEvents::SimEvents(EditorModel& model)
    : ModelObject(model.faults(), "Events", err::kAutomation), model_(model) {}

Ref<host::CommandBarEvents> SimEvents::CommandBarEvents(
    const Ref<host::CommandBarControl>& control) {
  Enter("CommandBarEvents");
  const Ref<SimCommandBarControl> own = RefCast<SimCommandBarControl>(control);
  if (control.IsNothing()) Raise(err::kObjectNotSet, kEditorSource);
  if (own.IsNothing()) {
    Raise(err::kInvalidCall, kEditorSource, "The control is not one of this editor's");
  }
  if (!own->alive()) Raise(err::kUnspecified, kEditorSource, "The control has been deleted");
  return MakeRef<SimCommandBarEvents>(model_, own.Shared());
}

SimCommandBarEvents::SimCommandBarEvents(EditorModel& model,
                                         std::shared_ptr<SimCommandBarControl> control)
    : ModelObject(model.faults(), "CommandBarEvents", err::kAutomation),
      model_(model),
      control_(std::move(control)) {}

void SimCommandBarEvents::OnClick(host::CommandBarClickHandler handler) {
  Enter("OnClick");
  const bool wasConnected = static_cast<bool>(handler_);
  handler_ = std::move(handler);
  if (!handler_) {
    model_.Disconnected(*this);
  } else if (!wasConnected) {
    model_.Connected(shared_from_this());
  }
}

}  // namespace trevlin::sim
