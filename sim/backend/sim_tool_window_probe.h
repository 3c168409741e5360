// The scenario's tool-window probe over the simulated tree view, toolbar and context menu.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "scenario/tool_window_probe.h"

namespace trevlin::sim {

class Editor;
class SimCommandBar;
class SimToolbar;
class SimTreeView;

// The user's actions go to the simulated controls' User* members, which raise their events as
// the native controls would; the context menu is a popup bar of the editor's command bars.
class SimToolWindowProbe : public scenario::ToolWindowProbe {
 public:
  explicit SimToolWindowProbe(Editor& editor) : editor_(editor) {}

  std::string Caption() override;
  bool Visible() override;

  std::vector<scenario::TreeRow> TreeRows() override;
  std::optional<std::string> SelectedKey() override;
  std::optional<std::string> NodeImage(std::string_view key) override;

  void Click(std::string_view key) override;
  void RightClick(std::string_view key) override;
  void DoubleClick(std::string_view key) override;
  void Expand(std::string_view key) override;
  void Collapse(std::string_view key) override;
  void PressKey(int32_t keyCode) override;

  void PressButton(std::string_view key) override;
  std::optional<bool> ButtonEnabled(std::string_view key) override;

  void PickMenuItem(std::span<const std::string> captions) override;
  std::optional<std::string> ShownMenu() override;
  scenario::MenuItemState ShownMenuItem(std::span<const std::string> captions) override;

  // Takes the popup open now as the one shown last when the editor has shown one since.
  void AfterCommand() override;

 private:
  // The controls of the tool window's document; fail when it has not made them.
  SimTreeView& Tree() const;
  SimToolbar& Toolbar() const;

  Editor& editor_;
  std::shared_ptr<SimCommandBar> lastPopup_;
  int32_t popupsSeen_ = 0;
};

}  // namespace trevlin::sim
