// Finding a node's project: asked again, the project found before is asked alone; one that no
// longer has the key sends the lookup back to the editor's projects.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sim/editor/editor.h"
#include "tree/explorer_state.h"
#include "tree/node_identity.h"
#include "tree/node_lookup.h"

namespace trevlin::tree {
namespace {

class NodeLookupTest : public ::testing::Test {
 protected:
  NodeLookupTest() {
    for (int i = 0; i < 20; ++i) {
      editor.NewProject("P" + std::to_string(i), "C:\\P" + std::to_string(i) + ".xlsm");
    }
    last = editor.NewProject("Last", "C:\\Work..2026\\Last.xlsm");
    editor.AddComponent(last, host::vbext_ct_StdModule, "M", "Sub A()\nEnd Sub\n");
  }

  // The host calls a lookup of the key makes.
  int64_t CallsOf(Ref<host::VBProject>* found = nullptr) {
    const int64_t before = editor.faults().Calls();
    Ref<host::VBProject> project = VBProjectGet(editor.VBE(), key, &state);
    if (found != nullptr) *found = project;
    return editor.faults().Calls() - before;
  }

  sim::Editor editor;
  Ref<sim::SimProject> last;
  ExplorerState state;
  const std::string key =
      NodeIdentity::Procedure("Last(C:\\Work..2026\\Last.xlsm)", "M", "A", 0).Key();
};

TEST_F(NodeLookupTest, TheProjectFoundBeforeIsAskedAlone) {
  Ref<host::VBProject> first, second;
  const int64_t scan = CallsOf(&first);
  const int64_t again = CallsOf(&second);
  ASSERT_TRUE(first);
  EXPECT_TRUE(SameObject(first, second));
  EXPECT_EQ(first->Name(), "Last") << "the file name's \"..\" is part of the project key";
  EXPECT_LE(again, 2) << "its Name and FileName";
  EXPECT_GT(scan, 20) << "the first lookup scans the projects";
  EXPECT_TRUE(VBComponentGet(editor.VBE(), key, &state));
}

TEST_F(NodeLookupTest, AProjectThatLostItsKeyIsLookedForAgain) {
  ASSERT_TRUE(VBProjectGet(editor.VBE(), key, &state));
  editor.RenameProject(last, "Renamed");
  EXPECT_FALSE(VBProjectGet(editor.VBE(), key, &state));
  Ref<sim::SimProject> again = editor.NewProject("Last", "C:\\Work..2026\\Last.xlsm");
  Ref<host::VBProject> found = VBProjectGet(editor.VBE(), key, &state);
  ASSERT_TRUE(found);
  EXPECT_TRUE(SameObject(found, Ref<host::VBProject>(again)));
  editor.CloseProject(again);
  EXPECT_FALSE(VBProjectGet(editor.VBE(), key, &state)) << "a closed project has no key";
}

}  // namespace
}  // namespace trevlin::tree
