// The editor's Events object and the click event source of one command-bar control.
#pragma once

#include <memory>

#include "host/command_bars.h"
#include "sim/editor/model_object.h"

namespace trevlin::sim {

class EditorModel;
class SimCommandBarControl;

class SimEvents : public host::Events, public ModelObject {
 public:
  explicit SimEvents(EditorModel& model);
  // A new event source on each call; a control of another editor raises 5.
  Ref<host::CommandBarEvents> CommandBarEvents(
      const Ref<host::CommandBarControl>& control) override;

 private:
  EditorModel& model_;
};

// Connected while it has a handler and its holder keeps it: the editor holds it weakly, so an
// event source that nobody holds any more hears nothing.
class SimCommandBarEvents : public host::CommandBarEvents,
                            public ModelObject,
                            public std::enable_shared_from_this<SimCommandBarEvents> {
 public:
  SimCommandBarEvents(EditorModel& model, std::shared_ptr<SimCommandBarControl> control);
  // A handler connects (at the end of the order of connection, when it was not connected); an
  // empty one disconnects.
  void OnClick(host::CommandBarClickHandler handler) override;

  const host::CommandBarClickHandler& handler() const { return handler_; }
  SimCommandBarControl& control() const { return *control_; }

 private:
  EditorModel& model_;
  std::shared_ptr<SimCommandBarControl> control_;
  host::CommandBarClickHandler handler_;
};

}  // namespace trevlin::sim
