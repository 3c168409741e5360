// The Office command bars of the simulated editor, their control collections and controls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/command_bars.h"
#include "sim/editor/editor_command.h"
#include "sim/editor/model_object.h"

namespace trevlin::sim {

class EditorModel;
class SimCommandBarControl;
class SimCommandBarControls;

class SimCommandBar : public host::CommandBar,
                      public ModelObject,
                      public std::enable_shared_from_this<SimCommandBar> {
 public:
  // owner is the popup control whose menu the bar is; nullptr for a bar of its own.
  SimCommandBar(EditorModel& model, std::string name, int32_t position, bool menuBar,
                bool temporary, SimCommandBarControl* owner);
  ~SimCommandBar() override;

  std::string Name() override;
  Ref<host::CommandBarControls> Controls() override;
  // Raises 5 unless the bar is a popup (position 5) or the menu of a popup control.
  void ShowPopup() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int32_t position() const { return position_; }
  bool menuBar() const { return menuBar_; }
  bool temporary() const { return temporary_; }
  bool isPopup() const;
  SimCommandBarControls& controls() const { return *controls_; }
  SimCommandBarControl* owner() const { return owner_; }
  void Remove();

 private:
  EditorModel& model_;
  std::string name_;
  int32_t position_;
  bool menuBar_;
  bool temporary_;
  SimCommandBarControl* owner_;
  std::shared_ptr<SimCommandBarControls> controls_;
};

class SimCommandBarControls : public host::CommandBarControls,
                              public ModelObject,
                              public std::enable_shared_from_this<SimCommandBarControls> {
 public:
  SimCommandBarControls(EditorModel& model, SimCommandBar& bar);
  ~SimCommandBarControls() override;

  int32_t Count() override;
  Ref<host::CommandBarControl> Item(int32_t index) override;
  // The caption compares exactly, ampersands and letter case included.
  Ref<host::CommandBarControl> Item(std::string_view caption) override;
  // A button (1) or a popup (10) with Id 1, as the editor makes a custom control; any other
  // type raises 5.
  Ref<host::CommandBarControl> Add(int32_t type) override;

  const std::vector<std::shared_ptr<SimCommandBarControl>>& list() const { return controls_; }
  SimCommandBar& bar() const { return bar_; }
  SimCommandBarControl& Append(int32_t type, int32_t id);
  SimCommandBarControl* Find(std::string_view caption) const;
  void Erase(SimCommandBarControl& control);
  void Remove();

 private:
  EditorModel& model_;
  SimCommandBar& bar_;
  std::vector<std::shared_ptr<SimCommandBarControl>> controls_;
};

// A deleted control raises E_FAIL from every member, as an Office control whose object is gone.
class SimCommandBarControl : public host::CommandBarControl,
                             public ModelObject,
                             public std::enable_shared_from_this<SimCommandBarControl> {
 public:
  SimCommandBarControl(EditorModel& model, SimCommandBarControls& parent, int32_t type, int32_t id);
  ~SimCommandBarControl() override;

  int32_t Id() override;
  int32_t Type() override;
  std::string Caption() override;
  void SetCaption(std::string_view caption) override;
  // A built-in control is enabled while its command can run, and while not disabled.
  bool Enabled() override;
  void SetEnabled(bool enabled) override;
  bool Visible() override;
  void SetVisible(bool visible) override;
  std::string Tag() override;
  void SetTag(std::string_view tag) override;
  int32_t Style() override;
  void SetStyle(int32_t style) override;
  bool BeginGroup() override;
  void SetBeginGroup(bool beginGroup) override;
  Ref<host::CommandBarControls> Controls() override;
  // The Click event, then the command; nothing at all for a disabled control or a popup.
  void Execute() override;
  // A button without a face raises E_FAIL; so does a paste from a clipboard that holds no face.
  void CopyFace() override;
  void PasteFace() override;
  void Delete() override;

  int32_t id() const { return id_; }
  int32_t type() const { return type_; }
  std::string caption() const;
  bool enabled() const;
  bool visible() const { return visible_; }
  const std::string& tag() const { return tag_; }
  int32_t style() const { return style_; }
  bool beginGroup() const { return beginGroup_; }
  const std::string& face() const { return face_; }
  EditorCommand command() const { return command_; }
  SimCommandBar* menu() const { return menu_.get(); }
  std::shared_ptr<SimCommandBar> sharedMenu() const { return menu_; }
  SimCommandBarControls& parent() const { return parent_; }
  // For the editor's own controls.
  void SetCommand(EditorCommand command) { command_ = command; }
  void SetFace(std::string face) { face_ = std::move(face); }
  void SetFixedCaption(std::string caption);
  // A caption that follows the editor's state until the control is given one of its own.
  void SetCaptionSource(std::function<std::string()> source) { captionSource_ = std::move(source); }
  // The user clicks the control: as Execute, for a control that is also visible.
  void UserClick();
  void Remove();

 private:
  void CheckButton(std::string_view member) const;

  EditorModel& model_;
  SimCommandBarControls& parent_;
  int32_t type_;
  int32_t id_;
  std::string caption_;
  std::function<std::string()> captionSource_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string tag_;
  int32_t style_ = 0;
  bool beginGroup_ = false;
  std::string face_;
  EditorCommand command_ = EditorCommand::kNone;
  std::shared_ptr<SimCommandBar> menu_;  // a popup's bar of items
};

class SimCommandBars : public host::CommandBars,
                       public ModelObject,
                       public std::enable_shared_from_this<SimCommandBars> {
 public:
  explicit SimCommandBars(EditorModel& model);
  ~SimCommandBars() override;

  // The name compares without regard to case.
  Ref<host::CommandBar> Item(std::string_view name) override;
  // A name already there raises 5; an empty name becomes "Custom1", "Custom2" ...; a position
  // outside 0 to 6 raises 5.
  Ref<host::CommandBar> Add(std::string_view name, int32_t position, std::optional<bool> menuBar,
                            bool temporary) override;
  // Searches the bars in order, each depth first through its popups' menus.
  Ref<host::CommandBarControl> FindControl(int32_t id) override;

  const std::vector<std::shared_ptr<SimCommandBar>>& list() const { return bars_; }
  SimCommandBar* Find(std::string_view name) const;
  SimCommandBarControl* FindId(int32_t id) const;
  SimCommandBar& AddBar(std::string name, int32_t position, bool menuBar, bool temporary);
  // A popup's menu listed by name beside the bars, as the editor lists its menus.
  void List(std::shared_ptr<SimCommandBar> menu) { bars_.push_back(std::move(menu)); }

 private:
  EditorModel& model_;
  std::vector<std::shared_ptr<SimCommandBar>> bars_;
};

}  // namespace trevlin::sim
