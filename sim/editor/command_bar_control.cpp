// A command-bar control: its properties, its face, its deletion and its use.
#include "sim/editor/command_bars.h"
#include "sim/editor/editor_model.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kFacePrefix = "face:";
}

SimCommandBarControl::SimCommandBarControl(EditorModel& model, SimCommandBarControls& parent,
                                           int32_t type, int32_t id)
    : ModelObject(model.faults(), "CommandBarControl", err::kUnspecified),
      model_(model),
      parent_(parent),
      type_(type),
      id_(id) {
  if (type == host::msoControlPopup) {
    menu_ = std::make_shared<SimCommandBar>(model, "", host::msoBarPopup, false, false, this);
  }
}

SimCommandBarControl::~SimCommandBarControl() = default;

std::string SimCommandBarControl::caption() const {
  return captionSource_ ? captionSource_() : caption_;
}

bool SimCommandBarControl::enabled() const {
  if (!enabled_) return false;
  return command_ == EditorCommand::kNone || (model_.canRun && model_.canRun(command_));
}

// A member that the control's kind lacks, as a late-bound call finds it missing.
[[noreturn]] static void RaiseNoMember(std::string_view member) {
  Raise(err::kNotSupported, kEditorSource,
        std::string(StandardDescription(err::kNotSupported)) + ": CommandBarControl." +
            std::string(member));
}

void SimCommandBarControl::CheckButton(std::string_view member) const {
  if (type_ != host::msoControlButton) RaiseNoMember(member);
}

int32_t SimCommandBarControl::Id() {
  Enter("Id");
  return id_;
}

int32_t SimCommandBarControl::Type() {
  Enter("Type");
  return type_;
}

std::string SimCommandBarControl::Caption() {
  Enter("Caption");
  return caption();
}

void SimCommandBarControl::SetCaption(std::string_view caption) {
  Enter("Caption");
  SetFixedCaption(std::string(caption));
}

void SimCommandBarControl::SetFixedCaption(std::string caption) {
  captionSource_ = nullptr;
  caption_ = std::move(caption);
  // A popup's menu goes by its caption, as the editor names its menus.
  if (menu_) menu_->SetName(caption_);
}

bool SimCommandBarControl::Enabled() {
  Enter("Enabled");
  return enabled();
}

void SimCommandBarControl::SetEnabled(bool enabled) {
  Enter("Enabled");
  enabled_ = enabled;
}

bool SimCommandBarControl::Visible() {
  Enter("Visible");
  return visible_;
}

void SimCommandBarControl::SetVisible(bool visible) {
  Enter("Visible");
  visible_ = visible;
}

std::string SimCommandBarControl::Tag() {
  Enter("Tag");
  return tag_;
}

void SimCommandBarControl::SetTag(std::string_view tag) {
  Enter("Tag");
  tag_ = tag;
}

int32_t SimCommandBarControl::Style() {
  Enter("Style");
  CheckButton("Style");
  return style_;
}

void SimCommandBarControl::SetStyle(int32_t style) {
  Enter("Style");
  CheckButton("Style");
  style_ = style;
}

bool SimCommandBarControl::BeginGroup() {
  Enter("BeginGroup");
  return beginGroup_;
}

void SimCommandBarControl::SetBeginGroup(bool beginGroup) {
  Enter("BeginGroup");
  beginGroup_ = beginGroup;
}

Ref<host::CommandBarControls> SimCommandBarControl::Controls() {
  Enter("Controls");
  if (!menu_) RaiseNoMember("Controls");
  return menu_->Controls();
}

void SimCommandBarControl::Execute() {
  Enter("Execute");
  model_.Click(*this);
}

void SimCommandBarControl::UserClick() {
  if (alive() && visible_) model_.Click(*this);
}

void SimCommandBarControl::CopyFace() {
  Enter("CopyFace");
  CheckButton("CopyFace");
  if (face_.empty()) Raise(err::kUnspecified, kEditorSource, "The button has no face to copy");
  if (model_.writeClipboard) model_.writeClipboard(face_);
}

void SimCommandBarControl::PasteFace() {
  Enter("PasteFace");
  CheckButton("PasteFace");
  const std::string clipboard = model_.readClipboard ? model_.readClipboard() : std::string();
  if (!clipboard.starts_with(kFacePrefix)) {
    Raise(err::kUnspecified, kEditorSource, "The clipboard holds no button face");
  }
  face_ = clipboard;
}

void SimCommandBarControl::Delete() {
  Enter("Delete");
  const std::shared_ptr<SimCommandBarControl> keep = shared_from_this();
  parent_.Erase(*this);
  Remove();
}

void SimCommandBarControl::Remove() {
  MarkRemoved();
  if (menu_) menu_->Remove();
}

}  // namespace trevlin::sim
