// Tests of the simulated tree view's text rendering, its JSON and its dump, and of the control's
// own properties and faults.
#include <gtest/gtest.h>

#include <string>

#include "tests/sim/controls_tree_fixture.h"

namespace trevlin::sim {
namespace {

TEST_F(TreeTest, RenderShowsOnlyTheNodesInsideExpandedOnes) {
  const Ref<host::Node> project = Add("p");
  project->SetText("VBAProject (Book1.xlsm)");
  const Ref<host::Node> modules = AddChild(project, "m", "Modules");
  const Ref<host::Node> forms = AddChild(project, "f", "Forms");
  AddChild(forms, "f1", "UserForm1");
  const Ref<host::Node> module = AddChild(modules, "m1", "Module1");
  AddChild(module, "m1a", "Main");
  Add("q")->SetText("Empty");
  project->SetExpanded(true);
  modules->SetExpanded(true);
  module->SetSelected(true);

  EXPECT_EQ(tree.Render(),
            " - VBAProject (Book1.xlsm)\n"
            "   - Modules\n"
            ">    + Module1\n"
            "   + Forms\n"
            "   Empty\n");
}

TEST_F(TreeTest, JsonHoldsTheWholeTreeWithItsTextEscaped) {
  const Ref<host::Node> parent = nodes->Add(nullptr, host::tvwLast, "k\"1", "say \"hi\"\\", "");
  parent->SetTag("Project");
  parent->SetBold(true);
  const Ref<host::Node> child = nodes->Add(parent, host::tvwChild, "k2", "line\nnext\tÄ", "");
  child->SetSelected(true);  // expands the parent
  nodes->Add(nullptr, host::tvwLast, "k3", std::string("bad \xff byte"), "");

  EXPECT_EQ(tree.ToJson(),
            "[{\"key\":\"k\\\"1\",\"text\":\"say \\\"hi\\\"\\\\\",\"tag\":\"Project\","
            "\"image\":\"\",\"expandedImage\":\"\",\"bold\":true,\"expanded\":true,"
            "\"sorted\":false,\"selected\":false,\"children\":["
            "{\"key\":\"k2\",\"text\":\"line\\u000anext\\u0009Ä\",\"tag\":\"\",\"image\":\"\","
            "\"expandedImage\":\"\",\"bold\":false,\"expanded\":false,\"sorted\":false,"
            "\"selected\":true,\"children\":[]}]},"
            "{\"key\":\"k3\",\"text\":\"bad \\ufffd byte\",\"tag\":\"\",\"image\":\"\","
            "\"expandedImage\":\"\",\"bold\":false,\"expanded\":false,\"sorted\":false,"
            "\"selected\":false,\"children\":[]}]");
  nodes->Clear();
  EXPECT_EQ(tree.ToJson(), "[]");
}

TEST_F(TreeTest, DumpShowsHiddenNodesWithTheirState) {
  const Ref<host::Node> project = Add("p");
  project->SetBold(true);
  AddChild(project, "c")->SetTag("Component");
  const std::string dump = tree.dump();
  EXPECT_NE(dump.find("2 nodes"), std::string::npos) << dump;
  EXPECT_NE(dump.find("[1] key \"p\" text \"p\" tag \"\" image \"\" bold"), std::string::npos)
      << dump;
  EXPECT_NE(dump.find("    [2] key \"c\" text \"c\" tag \"Component\""), std::string::npos) << dump;
}

TEST_F(TreeTest, ThePlacementIsTheDocumentsAndASizeBelowZeroIsRefused) {
  EXPECT_EQ(tree.Left(), 30);
  EXPECT_EQ(tree.Top(), 390);
  EXPECT_EQ(tree.width(), 3495);
  EXPECT_EQ(tree.height(), 3555);
  tree.SetWidth(0);
  tree.SetHeight(100);
  EXPECT_EQ(RaisedBy([&] { tree.SetWidth(-1); }).number, err::kInvalidPropertyValue);
  EXPECT_EQ(RaisedBy([&] { tree.SetHeight(-0.5f); }).number, err::kInvalidPropertyValue);
  EXPECT_EQ(tree.width(), 0);
  EXPECT_EQ(tree.height(), 100);
  EXPECT_EQ(tree.hWnd(), kHandle);
  tree.SetIndentation(300);
  EXPECT_EQ(tree.Indentation(), 300);
  EXPECT_EQ(RaisedBy([&] { tree.SetIndentation(-1); }).number, err::kInvalidPropertyValue);
}

TEST_F(TreeTest, InjectedFaultsComeBeforeTheMembersWork) {
  const Ref<host::Node> node = Add("n");
  faults.Arm("Node", "Selected", err::kAutomation);
  EXPECT_EQ(RaisedBy([&] { node->SetSelected(true); }).number, err::kAutomation);
  EXPECT_TRUE(tree.SelectedItem().IsNothing());
  node->SetSelected(true);  // armed once

  faults.Arm("Nodes", "Add", err::kUnspecified, FaultInjector::kAlways);
  EXPECT_EQ(RaisedBy([&] { Add("m"); }).number, err::kUnspecified);
  EXPECT_EQ(RaisedBy([&] { Add("m"); }).number, err::kUnspecified);
  EXPECT_EQ(tree.Find("m"), nullptr);
  faults.Clear();

  faults.Arm("TreeView", "SelectedItem", err::kObjectNotSet);
  EXPECT_EQ(RaisedBy([&] { tree.SelectedItem(); }).number, err::kObjectNotSet);
  faults.Arm("Node", "EnsureVisible", err::kInvalidCall);
  EXPECT_EQ(RaisedBy([&] { node->EnsureVisible(); }).number, err::kInvalidCall);
  EXPECT_EQ(faults.Fired("Node", "EnsureVisible"), 1);
}

}  // namespace
}  // namespace trevlin::sim
