// Tests of fault injection on the simulated editor's object model: an armed member fails as
// often as asked, by its type and member name, and leaves the editor's state as it was.
#include <gtest/gtest.h>

#include "tests/sim/editor_fixture.h"

namespace trevlin::sim {
namespace {

class FaultsTest : public EditorTest {
 protected:
  Ref<SimProject> project = editor.NewProject("VBAProject");
  Ref<SimComponent> module =
      editor.AddComponent(project, host::vbext_ct_StdModule, "Main", "Sub A()\r\nEnd Sub");
};

TEST_F(FaultsTest, AFaultFiresAsOftenAsArmed) {
  const Ref<host::CodeModule> code = module->CodeModule();
  editor.faults().Arm("CodeModule", "ProcOfLine", 35, 2);
  int32_t kind = 0;
  EXPECT_EQ(RaisedNumber([&] { code->ProcOfLine(1, kind); }), 35);
  EXPECT_EQ(RaisedNumber([&] { code->ProcOfLine(1, kind); }), 35);
  EXPECT_EQ(code->ProcOfLine(1, kind), "A");
  EXPECT_EQ(editor.faults().Fired("CodeModule", "ProcOfLine"), 2);
}

TEST_F(FaultsTest, ALookupFailsByIndexAndByName) {
  const Ref<host::VBComponents> components = project->VBComponents();
  editor.faults().Arm("VBComponents", "Item", 440, FaultInjector::kAlways);
  EXPECT_EQ(RaisedNumber([&] { components->Item(1); }), 440);
  EXPECT_EQ(RaisedNumber([&] { components->Item("Main"); }), 440);
  EXPECT_EQ(components->Count(), 1);
  editor.faults().Clear();
  EXPECT_EQ(components->Item("Main")->Name(), "Main");
}

TEST_F(FaultsTest, AFailedCallChangesNothing) {
  const Ref<host::CodePane> pane = module->CodeModule()->CodePane();
  editor.faults().Arm("Window", "Visible", 5);
  EXPECT_EQ(RaisedNumber([&] { pane->Window()->SetVisible(true); }), 5);
  EXPECT_FALSE(pane->Window()->Visible());
  EXPECT_TRUE(vbe->ActiveCodePane().IsNothing());

  editor.faults().Arm("CodeModule", "InsertLines", 7);
  EXPECT_EQ(RaisedNumber([&] { module->CodeModule()->InsertLines(1, "' x"); }), 7);
  EXPECT_EQ(module->CodeModule()->CountOfLines(), 2);
}

TEST_F(FaultsTest, TheEditorsRootAndCommandBarsFailToo) {
  editor.faults().Arm("VBE", "ActiveCodePane", 91);
  editor.faults().Arm("CommandBars", "Item", 5);
  editor.faults().Arm("CommandBarControl", "Execute", 5);
  EXPECT_EQ(RaisedNumber([&] { vbe->ActiveCodePane(); }), 91);
  EXPECT_EQ(RaisedNumber([&] { vbe->CommandBars()->Item("Menu Bar"); }), 5);
  editor.SelectComponent(module);
  EXPECT_EQ(RaisedNumber([&] { vbe->CommandBars()->FindControl(2553)->Execute(); }), 5);
  EXPECT_TRUE(editor.CommandLog().empty());
  // The user's own click is no host call.
  editor.UserClick(editor.Control("View", {"&Code"}));
  EXPECT_EQ(editor.CommandLog(), (std::vector<std::string>{"View Code: Main"}));
}

}  // namespace
}  // namespace trevlin::sim
