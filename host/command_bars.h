// The Office command bars of the editor, their controls and the command-bar click events.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/fwd.h"

namespace trevlin::host {

// MsoControlType, MsoBarPosition and MsoButtonStyle values the add-in uses.
inline constexpr int32_t msoControlButton = 1;
inline constexpr int32_t msoControlPopup = 10;
inline constexpr int32_t msoBarPopup = 5;
inline constexpr int32_t msoButtonIconAndCaption = 3;

class CommandBars : public Object {
 public:
  // By name; a name not there raises 5.
  virtual Ref<CommandBar> Item(std::string_view name) = 0;
  // Adds a bar; menuBar is left to the editor when empty.
  virtual Ref<CommandBar> Add(std::string_view name, int32_t position, std::optional<bool> menuBar,
                              bool temporary) = 0;
  // The first control with that Id on any bar; nothing when there is none.
  virtual Ref<CommandBarControl> FindControl(int32_t id) = 0;
};

class CommandBar : public Object {
 public:
  virtual std::string Name() = 0;
  virtual Ref<CommandBarControls> Controls() = 0;
  // Shows a popup bar at the mouse pointer; raises for a bar that is no popup.
  virtual void ShowPopup() = 0;
};

class CommandBarControls : public Object {
 public:
  virtual int32_t Count() = 0;
  // By 1-based index; out of range raises 5.
  virtual Ref<CommandBarControl> Item(int32_t index) = 0;
  // By caption, exactly as shown (access-key ampersands included); a caption not there raises 5.
  virtual Ref<CommandBarControl> Item(std::string_view caption) = 0;
  // Adds a control of the given MsoControlType at the end.
  virtual Ref<CommandBarControl> Add(int32_t type) = 0;
};

class CommandBarControl : public Object {
 public:
  virtual int32_t Id() = 0;
  virtual int32_t Type() = 0;
  virtual std::string Caption() = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual bool Enabled() = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Visible() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual std::string Tag() = 0;
  virtual void SetTag(std::string_view tag) = 0;
  // MsoButtonStyle; raises 438 for a control that is no button.
  virtual int32_t Style() = 0;
  virtual void SetStyle(int32_t style) = 0;
  virtual bool BeginGroup() = 0;
  virtual void SetBeginGroup(bool beginGroup) = 0;
  // The controls of a popup; raises 438 for a control that is no popup.
  virtual Ref<CommandBarControls> Controls() = 0;
  // Runs the editor's command behind the control; a disabled control does nothing.
  virtual void Execute() = 0;
  // The button's face goes to the clipboard, and from it onto another button.
  virtual void CopyFace() = 0;
  virtual void PasteFace() = 0;
  virtual void Delete() = 0;
};

class Events : public Object {
 public:
  // The event source of one control; its Click fires whenever the control is used.
  virtual Ref<host::CommandBarEvents> CommandBarEvents(const Ref<CommandBarControl>& control) = 0;
};

// Click(control, handled, cancelDefault): the flags are in-out, as the editor passes them.
using CommandBarClickHandler =
    std::function<void(const Ref<CommandBarControl>& control, bool& handled, bool& cancelDefault)>;

// The handler lives while a Ref to the event object does: when the last one goes the handler is
// disconnected, so a handler never outlives the owner that holds the event object.
class CommandBarEvents : public Object {
 public:
  // Installs the Click handler; an empty handler disconnects.
  virtual void OnClick(CommandBarClickHandler handler) = 0;
};

}  // namespace trevlin::host
