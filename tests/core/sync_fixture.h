// The add-in with its tree built over the budget workbook, the watcher stopped, and one tracking
// tick at a time: the ground of the tracking, change-detection and navigation tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "addin/frm_timer.h"
#include "sim/clock/sim_timer.h"
#include "sim/controls/sim_toolbar.h"
#include "sim/editor/component.h"
#include "tests/core/addin_fixture.h"
#include "tree/node_identity.h"
#include "tree/node_model.h"

namespace trevlin::testing {

// The budget workbook's project key, as the tree keys its nodes.
inline constexpr std::string_view kBudget =
    "BudgetTool(C:\\Users\\Ann\\Documents\\Budget 2026.xlsm)";

// A node key: of the project, of its component, or of the component's procedure by its text.
inline std::string Key(std::string_view project, std::string_view component = {},
                       std::string_view procedure = {}) {
  if (component.empty()) return std::string(project);
  if (procedure.empty()) return tree::NodeIdentity::Component(project, component).Key();
  return tree::NodeIdentity::ProcedureOfText(project, component, procedure).Key();
}

class SyncTest : public AddinTest {
 protected:
  // The budget workbook open, the tree built and shown, and the watcher stopped so that every
  // Tick() is one tracking tick and nothing else.
  void SetUp() override {
    editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
    Start();
    WatcherTick();
    ASSERT_TRUE(Doc().Initialized());
    ASSERT_TRUE(Site().timer()->running());
    StopWatcher();
  }

  void StopWatcher() { Global().gTimerForm->SetInterval(0); }

  // Lets 100 ms pass: exactly one tracking tick.
  void Tick() {
    const int64_t before = Site().timer()->ticks();
    Wait(100);
    ASSERT_EQ(Site().timer()->ticks(), before + 1) << "the tracking timer did not tick once";
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Tick();
  }

  Ref<sim::SimComponent> Budget(std::string_view component) const {
    Ref<sim::SimComponent> found = editor.Component("BudgetTool", component);
    EXPECT_TRUE(found) << "no component " << component;
    return found;
  }
  // The user clicks into the component's code window and puts the caret on the line.
  void CaretAt(std::string_view component, int32_t line) {
    editor.FocusCodeWindow(Budget(component));
    editor.SetCaret(Budget(component), line, 1);
  }
  // The user expands the component's folder and then the component, which lists its procedures.
  void ListProcedures(std::string_view component) {
    const sim::SimNode* node = Tree().Find(Key(kBudget, component));
    ASSERT_TRUE(node) << "no node for " << component;
    Tree().UserExpand(node->parent()->key());
    Tree().UserExpand(node->key());
  }

  // The selected node's key, empty when none is selected.
  std::string Selected() const {
    const sim::SimNode* node = Tree().selected();
    return node ? node->key() : std::string();
  }
  bool Has(std::string_view key) const { return Tree().Find(key) != nullptr; }

  host::WindowHandle TreeWindow() const { return Doc().state().tvProject->hWnd(); }
  int32_t Repaints() const { return editor.system().RepaintCount(TreeWindow()); }
  bool RedrawSuspended() const { return editor.system().RedrawSuspended(TreeWindow()); }

  // The toolbar as "key" or "key (disabled)", one a line.
  std::string Toolbar() const { return Site().toolbar()->Render(); }

  // Printed by failing assertions: the tree with hidden nodes and the editor's state.
  std::string State() const { return Tree().dump() + "\n" + editor.dump(); }
};

}  // namespace trevlin::testing
