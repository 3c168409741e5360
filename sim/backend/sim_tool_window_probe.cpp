// The probe's members over the tool window's simulated controls and the editor's popups.
#include "sim/backend/sim_tool_window_probe.h"

#include "scenario/scenario_failed.h"
#include "sim/backend/command_bar_captions.h"
#include "sim/backend/tool_window_lookup.h"
#include "sim/controls/sim_document_site.h"
#include "sim/editor/editor.h"

namespace trevlin::sim {

using scenario::Fail;

namespace {

// A control of the tool window's document, by the site's getter; fails naming it when the
// document has not made it.
template <typename Control>
Control& DocumentControl(const Editor& editor, Ref<Control> (SimDocumentSite::*control)() const,
                         std::string_view name) {
  SimWindow& window = LastToolWindow(editor);
  const Ref<SimDocumentSite> site = editor.DocumentSite(Ref<SimWindow>(window.shared_from_this()));
  if (site.IsNothing() || ((*site).*control)().IsNothing()) {
    Fail("the tool window " + window.caption() + " has no " + std::string(name));
  }
  return *((*site).*control)();
}

}  // namespace

SimTreeView& SimToolWindowProbe::Tree() const {
  return DocumentControl(editor_, &SimDocumentSite::tree_view, "tree view");
}

SimToolbar& SimToolWindowProbe::Toolbar() const {
  return DocumentControl(editor_, &SimDocumentSite::toolbar, "toolbar");
}

std::string SimToolWindowProbe::Caption() {
  return LastToolWindow(editor_).caption();
}

bool SimToolWindowProbe::Visible() {
  return LastToolWindow(editor_).visible();
}

std::vector<scenario::TreeRow> SimToolWindowProbe::TreeRows() {
  return Tree().Rows();
}

std::optional<std::string> SimToolWindowProbe::SelectedKey() {
  const SimNode* selected = Tree().selected();
  if (selected == nullptr) return std::nullopt;
  return selected->key();
}

std::optional<std::string> SimToolWindowProbe::NodeImage(std::string_view key) {
  const SimNode* node = Tree().Find(key);
  if (node == nullptr) return std::nullopt;
  return node->image();
}

void SimToolWindowProbe::Click(std::string_view key) {
  Tree().UserClick(key);
}

void SimToolWindowProbe::RightClick(std::string_view key) {
  Tree().UserRightClick(key);
}

void SimToolWindowProbe::DoubleClick(std::string_view key) {
  Tree().UserDoubleClick(key);
}

void SimToolWindowProbe::Expand(std::string_view key) {
  Tree().UserExpand(key);
}

void SimToolWindowProbe::Collapse(std::string_view key) {
  Tree().UserCollapse(key);
}

void SimToolWindowProbe::PressKey(int32_t keyCode) {
  Tree().UserPressKey(keyCode);
}

void SimToolWindowProbe::PressButton(std::string_view key) {
  SimToolbar& toolbar = Toolbar();
  if (const SimToolbarButton* button = toolbar.Find(key); button != nullptr && !button->enabled()) {
    Fail("the button " + std::string(key) + " is disabled");
  }
  toolbar.UserClickButton(key);
}

std::optional<bool> SimToolWindowProbe::ButtonEnabled(std::string_view key) {
  const SimToolbarButton* button = Toolbar().Find(key);
  if (button == nullptr) return std::nullopt;
  return button->enabled();
}

void SimToolWindowProbe::PickMenuItem(std::span<const std::string> captions) {
  const std::shared_ptr<SimCommandBar>& open = editor_.model().openPopup();
  if (!open || !open->alive()) Fail("no popup menu is open");
  SimCommandBarControl& item = ControlByCaptions(*open, captions, true);
  // A click on a disabled item does nothing and leaves the menu open; the user is told why.
  if (!item.enabled()) Fail(CaptionWithoutAccessKey(item.caption()) + " is disabled");
  editor_.ClosePopup();
  editor_.UserClick(Ref<SimCommandBarControl>(item.shared_from_this()));
}

std::optional<std::string> SimToolWindowProbe::ShownMenu() {
  if (!lastPopup_) return std::nullopt;
  return lastPopup_->name();
}

scenario::MenuItemState SimToolWindowProbe::ShownMenuItem(std::span<const std::string> captions) {
  if (!lastPopup_) Fail("no popup menu has been shown");
  const SimCommandBarControl& item = ControlByCaptions(*lastPopup_, captions, false);
  return {item.enabled(), item.visible()};
}

void SimToolWindowProbe::AfterCommand() {
  if (editor_.PopupsShown() != popupsSeen_) {
    popupsSeen_ = editor_.PopupsShown();
    lastPopup_ = editor_.model().openPopup();
  }
}

}  // namespace trevlin::sim
