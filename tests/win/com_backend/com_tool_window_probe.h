// The scenario's tool-window probe over the real Win32 controls of the add-in's ActiveX control:
// the tree read with TVM_GETNEXTITEM and TVM_GETITEM, the user's clicks and keys sent as input
// at the items' and buttons' rectangles, and the editor's context menus as the simulated probe
// reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/backend/sim_tool_window_probe.h"
#include "tests/win/com_backend/com_addin_server.h"
#include "win/com/com_ptr.h"
#include "win/server/test_hooks.h"

namespace trevlin::testing {

class ComToolWindowProbe : public scenario::ToolWindowProbe {
 public:
  ComToolWindowProbe(sim::Editor& editor, ComAddinServer& server)
      : editor_(editor), server_(server), menus_(editor) {}

  std::string Caption() override { return menus_.Caption(); }
  bool Visible() override { return menus_.Visible(); }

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

  void PickMenuItem(std::span<const std::string> captions) override {
    menus_.PickMenuItem(captions);
  }
  std::optional<std::string> ShownMenu() override { return menus_.ShownMenu(); }
  scenario::MenuItemState ShownMenuItem(std::span<const std::string> captions) override {
    return menus_.ShownMenuItem(captions);
  }
  void AfterCommand() override { menus_.AfterCommand(); }

  // Dispatches what is queued, the container's key routing first, until nothing is left.
  void Pump();

 private:
  struct Control {
    win::ComPtr<ITrevlinControlProbe> probe;
    ToolWindowContainer* container = nullptr;
    HWND tree = nullptr;
    HWND toolbar = nullptr;
  };
  // The control of the tool window made last; fails the command as the simulated probe does
  // when there is none, or it has no such window.
  Control Current(bool needTree) const;
  // The item of a node the user can see; raises as the simulated user does otherwise.
  HTREEITEM ShownItem(const Control& control, std::string_view key) const;
  void Press(HWND window, POINT client, bool right, int times);
  void ClickNode(std::string_view key, bool right, int times);
  void ClickExpandMark(std::string_view key, bool expand);

  sim::Editor& editor_;
  ComAddinServer& server_;
  sim::SimToolWindowProbe menus_;
};

}  // namespace trevlin::testing
