// Tests of the simulated editor's code panes and windows: the selection, showing and hiding, the
// active window and code pane, and tool windows made by ProgID with their Show and Hide events.
#include <gtest/gtest.h>

#include "sim/controls/sim_document_site.h"
#include "tests/sim/editor_fixture.h"

namespace trevlin::sim {
namespace {

class WindowsTest : public EditorTest {
 protected:
  Ref<SimProject> project = editor.NewProject("VBAProject");
  Ref<SimProject> other = editor.NewProject("Other");
  Ref<SimComponent> first =
      editor.AddComponent(project, host::vbext_ct_StdModule, "First", "Sub A()\r\nEnd Sub");
  Ref<SimComponent> second = editor.AddComponent(other, host::vbext_ct_ClassModule, "Second");
  Ref<host::CodePane> firstPane = first->CodeModule()->CodePane();
  Ref<host::CodePane> secondPane = second->CodeModule()->CodePane();
};

TEST_F(WindowsTest, ShowMakesThePaneActiveAndSelectsItsComponent) {
  EXPECT_EQ(vbe->ActiveWindow()->Type(), vbext_wt_MainWindow);
  EXPECT_TRUE(vbe->ActiveCodePane().IsNothing());
  const Ref<host::Window> window = firstPane->Window();
  EXPECT_EQ(window->Caption(), "First (Code)");
  EXPECT_EQ(window->Type(), host::vbext_wt_CodeWindow);
  EXPECT_FALSE(window->Visible());

  secondPane->Show();
  EXPECT_TRUE(SameObject(vbe->ActiveCodePane(), secondPane));
  EXPECT_TRUE(SameObject(vbe->ActiveWindow(), secondPane->Window()));
  EXPECT_TRUE(SameObject(vbe->SelectedVBComponent(), second));
  EXPECT_TRUE(SameObject(vbe->ActiveVBProject(), other));

  firstPane->Show();
  EXPECT_TRUE(window->Visible());
  EXPECT_TRUE(SameObject(vbe->ActiveCodePane(), firstPane));
  EXPECT_TRUE(SameObject(vbe->ActiveVBProject(), project));
}

TEST_F(WindowsTest, SelectionsOutsideTheModuleRaise5) {
  EXPECT_EQ(firstPane->GetSelection(), (host::Selection{1, 1, 1, 1}));
  firstPane->SetSelection({1, 5, 2, 8});  // "Sub A()" has 7 characters, "End Sub" too
  EXPECT_EQ(firstPane->GetSelection(), (host::Selection{1, 5, 2, 8}));
  const host::Selection bad[] = {
      {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 3, 1}, {1, 9, 1, 9}, {2, 1, 1, 1}, {1, 4, 1, 3},
  };
  for (size_t i = 0; i < std::size(bad); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(RaisedNumber([&] { firstPane->SetSelection(bad[i]); }), 5);
  }
  EXPECT_EQ(firstPane->GetSelection(), (host::Selection{1, 5, 2, 8}));
  // An empty module has the one place 1:1.
  EXPECT_EQ(RaisedNumber([&] { secondPane->SetSelection({1, 2, 1, 2}); }), 5);
  secondPane->SetSelection({1, 1, 1, 1});
  // Columns count characters, not bytes.
  editor.ReplaceCode(second, "' Größe");
  secondPane->SetSelection({1, 8, 1, 8});
  EXPECT_EQ(RaisedNumber([&] { secondPane->SetSelection({1, 9, 1, 9}); }), 5);
}

TEST_F(WindowsTest, HidingTheActiveWindowActivatesTheOneBeforeIt) {
  firstPane->Show();
  secondPane->Show();
  secondPane->Window()->SetVisible(false);
  EXPECT_TRUE(SameObject(vbe->ActiveWindow(), firstPane->Window()));
  EXPECT_TRUE(SameObject(vbe->ActiveCodePane(), firstPane));
  EXPECT_TRUE(SameObject(vbe->SelectedVBComponent(), first));

  // Hidden and shown again, as navigation brings a code window back to the front.
  firstPane->Window()->SetVisible(false);
  EXPECT_EQ(vbe->ActiveWindow()->Type(), vbext_wt_MainWindow);
  EXPECT_TRUE(vbe->ActiveCodePane().IsNothing());
  firstPane->Window()->SetVisible(true);
  firstPane->Window()->SetFocus();
  EXPECT_TRUE(SameObject(vbe->ActiveCodePane(), firstPane));
  EXPECT_TRUE(SameObject(vbe->ActiveWindow(), firstPane->Window()));
}

TEST_F(WindowsTest, FocusingAnotherWindowKeepsTheLastCodePane) {
  editor.FocusCodeWindow(first);
  editor.FocusWindow(editor.MainWindow());
  EXPECT_EQ(vbe->ActiveWindow()->Type(), vbext_wt_MainWindow);
  EXPECT_TRUE(SameObject(vbe->ActiveCodePane(), firstPane));

  const Ref<SimComponent> form = editor.AddComponent(project, host::vbext_ct_MSForm);
  form->DesignerWindow()->SetFocus();
  EXPECT_EQ(vbe->ActiveWindow()->Caption(), "UserForm1 (UserForm)");
  EXPECT_TRUE(SameObject(vbe->SelectedVBComponent(), form));
  EXPECT_TRUE(SameObject(vbe->ActiveCodePane(), firstPane));
}

class ToolWindowTest : public EditorTest {
 protected:
  void SetUp() override {
    editor.RegisterAddin(FakeServer::kConnect, server, {});
    addIn = editor.AddIn(FakeServer::kConnect);
  }
  Ref<host::Window> Create(Ref<Object>& document) {
    return vbe->Windows()->CreateToolWindow(addIn, FakeServer::kDocument, "Qel Trevlin",
                                            "TrevlinTrevlin", document);
  }

  Ref<FakeServer> server = MakeRef<FakeServer>();
  Ref<host::AddIn> addIn;
  Log& log = *server->log;
};

TEST_F(ToolWindowTest, TheDocumentIsMadeByProgIdAndInitializedInsideTheCall) {
  Ref<Object> document;
  const Ref<host::Window> window = Create(document);
  EXPECT_EQ(log, (Log{"CreateDocument", "Initialize"}));
  const Ref<FakeDocument> fake = RefCast<FakeDocument>(document);
  ASSERT_FALSE(fake.IsNothing());
  EXPECT_TRUE(SameObject(fake->site, editor.DocumentSite(editor.ToolWindow("Qel Trevlin"))));
  EXPECT_EQ(window->Type(), host::vbext_wt_ToolWindow);
  EXPECT_EQ(window->Caption(), "Qel Trevlin");
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(vbe->ActiveWindow()->Type(), vbext_wt_MainWindow);
}

TEST_F(ToolWindowTest, ShowAndHideAreRaisedOnlyOnAChange) {
  Ref<Object> document;
  const Ref<host::Window> window = Create(document);
  log.clear();
  window->SetVisible(true);
  window->SetVisible(true);
  EXPECT_TRUE(SameObject(vbe->ActiveWindow(), window));
  window->SetVisible(false);
  window->SetVisible(false);
  EXPECT_EQ(vbe->ActiveWindow()->Type(), vbext_wt_MainWindow);
  window->SetFocus();
  editor.UserClose(editor.ToolWindow("Qel Trevlin"));
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(log, (Log{"Show", "Hide", "Show", "Hide"}));
}

TEST_F(ToolWindowTest, AnUnknownProgIdRaises429AndMakesNoWindow) {
  Ref<Object> document;
  const size_t windows = editor.model().windows().size();
  EXPECT_EQ(
      RaisedNumber([&] { vbe->Windows()->CreateToolWindow(addIn, "No.Such", "x", "y", document); }),
      429);
  EXPECT_TRUE(document.IsNothing());
  EXPECT_EQ(editor.model().windows().size(), windows);
}

TEST_F(ToolWindowTest, AnotherRegisteredServerCanMakeTheDocument) {
  Editor fresh;
  const Ref<FakeServer> maker = MakeRef<FakeServer>();
  const Ref<FakeServer> other = MakeRef<FakeServer>();
  other->documentProgId = "Other.Document";
  fresh.RegisterAddin("Other.Connect", other, {});
  fresh.RegisterAddin(FakeServer::kConnect, maker, {});
  Ref<Object> document;
  fresh.VBE()->Windows()->CreateToolWindow(fresh.AddIn("Other.Connect"), FakeServer::kDocument,
                                           "Tool", "Key", document);
  EXPECT_FALSE(document.IsNothing());
  EXPECT_EQ(*maker->log, (Log{"CreateDocument", "Initialize"}));
  EXPECT_TRUE(other->log->empty());
}

TEST_F(ToolWindowTest, AFailingDocumentEventIsRecorded) {
  Ref<Object> document;
  const Ref<host::Window> window = Create(document);
  host::DocumentEvents events;
  events.Show = [] { Raise(err::kObjectNotSet); };
  RefCast<FakeDocument>(document)->site->SetEvents(std::move(events));
  window->SetVisible(true);
  EXPECT_TRUE(window->Visible());
  ASSERT_EQ(editor.Failures().size(), 1u);
  EXPECT_EQ(editor.Failures()[0].where, "Show of the tool window Qel Trevlin");
  EXPECT_EQ(editor.Failures()[0].error.number, 91);
}

}  // namespace
}  // namespace trevlin::sim
