// The full build of the tree, the projects it shows and skips, and single projects.
#include <map>
#include <set>

#include "addin/frm_timer.h"
#include "sim/controls/sim_node.h"
#include "sim/system/sim_screen.h"
#include "tests/core/addin_fixture.h"
#include "tree/node_identity.h"
#include "tree/project_identity.h"

namespace trevlin::testing {
namespace {

class TreeBuildingTest : public AddinTest {
 protected:
  int64_t Builds() {
    const auto& changes = editor.system().screen().pointerChanges();
    return std::count(changes.begin(), changes.end(), host::vbHourglass);
  }
  // The texts of the root nodes, in order.
  std::vector<std::string> Roots() const {
    std::vector<std::string> texts;
    for (const auto& node : Tree().roots()) texts.push_back(node->text());
    return texts;
  }
  void ExpandAll(sim::SimNode& node) {
    if (!node.expanded() && !node.children().empty()) Tree().UserExpand(node.key());
    for (const auto& child : node.children()) {
      if (child->tag() != "CodeModule") ExpandAll(*child);
    }
  }
  void ExpandFolders() {
    for (const auto& root : Tree().roots()) ExpandAll(*root);
  }
};

TEST_F(TreeBuildingTest, AnExcelWorkbookShowsItsFoldersInTheirFixedOrderAndSortedComponents) {
  editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  Start();
  WatcherTick();
  ExpandFolders();
  EXPECT_EQ(Render(),
            " - BudgetTool (Budget 2026.xlsm)\n"
            "   - Microsoft Excel Objects\n"
            "     + Sheet1\n"
            "     + Sheet2\n"
            "     + ThisWorkbook\n"
            "   - Modules\n"
            "     + modBudget\n"
            "     + modConstants\n"
            "     + modReport\n"
            "       modScratch\n"
            "   - MSForms\n"
            "     + frmExpense\n"
            "   - Class Modules\n"
            "     + BudgetSettings\n"
            "     + clsExpense\n"
            "     + clsPerson\n")
      << Tree().dump();
  const std::string project = "BudgetTool(C:\\Users\\Ann\\Documents\\Budget 2026.xlsm)";
  sim::SimNode* root = Tree().Find(project);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->tag(), "Project");
  EXPECT_TRUE(root->bold());
  EXPECT_EQ(root->image(), "Project");
  sim::SimNode* folder = Tree().Find(project + "..Modules");
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->tag(), "Folder");
  EXPECT_EQ(folder->image(), "FolderClosed");
  EXPECT_EQ(folder->expandedImage(), "FolderOpen");
  sim::SimNode* module = Tree().Find(project + "..modBudget");
  ASSERT_TRUE(module);
  EXPECT_EQ(module->tag(), "CodeModule");
  EXPECT_EQ(module->parent(), folder) << "the folder is no part of a component's key";
  ASSERT_EQ(module->children().size(), 1u);
  EXPECT_EQ(module->children()[0]->key(), project + "..modBudget.(Declaration)");
  EXPECT_EQ(module->children()[0]->tag(), "");
  EXPECT_EQ(Doc().Projects()->Count(), 1);
  EXPECT_EQ(Doc().Projects()->Item(1)->VBComponents.Count(), 11);
}

TEST_F(TreeBuildingTest, FoldersFollowTheirPlacementRulesWhateverTheEditorsOrder) {
  struct Case {
    std::vector<int32_t> types;  // the editor's component order
    std::string folders;         // the folder texts under the project, in order
  };
  using namespace host;
  const Case cases[] = {
      {{vbext_ct_Document, vbext_ct_Document, vbext_ct_StdModule, vbext_ct_ClassModule,
        vbext_ct_MSForm},
       "Microsoft Excel Objects|MSForms|Modules|Class Modules"},
      {{vbext_ct_ClassModule, vbext_ct_StdModule}, "Modules|Class Modules"},
      {{vbext_ct_MSForm, vbext_ct_StdModule}, "Modules|MSForms"},
      {{vbext_ct_StdModule, vbext_ct_MSForm}, "Modules|MSForms"},
      {{vbext_ct_ClassModule, vbext_ct_MSForm, vbext_ct_Document},
       "Microsoft Excel Objects|MSForms|Class Modules"},
      {{vbext_ct_StdModule, vbext_ct_ClassModule, vbext_ct_ActiveXDesigner, vbext_ct_PropPage},
       "Modules|Class Modules|Designers|Property Pages"},
      {{vbext_ct_VBForm, vbext_ct_UserControl, vbext_ct_DocObject, vbext_ct_StdModule},
       "Forms|User Controls|User Documents|Modules"},
  };
  for (const Case& c : cases) {
    sim::Editor local;
    Ref<addin::TrevlinServer> addin = tools::RegisterTrevlin(local);
    Ref<sim::SimProject> project = local.NewProject("P", "C:\\P.xlsm");
    int n = 0;
    for (int32_t type : c.types) {
      const std::string name = type == host::vbext_ct_Document ? "Sheet" + std::to_string(++n)
                                                               : "C" + std::to_string(++n);
      local.AddComponent(project, type, name);
    }
    local.Start();
    local.clock().Advance(500);
    auto site = RefCast<sim::SimDocumentSite>(local.ToolWindow("Qel Trevlin")->tool().site);
    std::string folders;
    for (const auto& folder : site->tree_view()->roots()[0]->children()) {
      if (!folders.empty()) folders += "|";
      folders += folder->text();
    }
    EXPECT_EQ(folders, c.folders);
  }
}

TEST_F(TreeBuildingTest, ComponentImagesByTypeAndHostDocumentsByName) {
  struct Case {
    int32_t type;
    std::string name;
    std::string folder;  // empty: no node
    std::string image;
  };
  using namespace host;
  const Case cases[] = {
      {vbext_ct_StdModule, "Module1", "Modules", "Modules"},
      {vbext_ct_ClassModule, "Class1", "Class Modules", "Class Modules"},
      {vbext_ct_MSForm, "UserForm1", "MSForms", "Object"},
      {vbext_ct_VBForm, "Form1", "Forms", "Forms"},
      {vbext_ct_VBMDIForm, "MDIForm1", "Forms", "MDIForm"},
      {vbext_ct_PropPage, "PropertyPage1", "Property Pages", "Property Pages"},
      {vbext_ct_UserControl, "UserControl1", "User Controls", "User Controls"},
      {vbext_ct_DocObject, "UserDocument1", "User Documents", "User Documents"},
      {vbext_ct_ActiveXDesigner, "Designer1", "Designers", "Designers"},
      {vbext_ct_Document, "ThisWorkbook", "Microsoft Excel Objects", "Workbook"},
      {vbext_ct_Document, "Sheet1", "Microsoft Excel Objects", "Worksheet"},
      {vbext_ct_Document, "sheet2", "Microsoft Excel Objects", "Object"},
      {vbext_ct_Document, "Chart1", "Microsoft Excel Objects", "Chart"},
      {vbext_ct_Document, "ThisDocument", "Microsoft Excel Objects", "WordDocument"},
      {vbext_ct_Document, "Report_Sheet", "Microsoft Excel Objects", "Report"},
      {vbext_ct_ResFile, "Resources", "", ""},
      {vbext_ct_RelatedDocument, "Related1", "", ""},
  };
  Ref<sim::SimProject> project = editor.NewProject("P", "C:\\P.xlsm");
  for (const Case& c : cases) editor.AddComponent(project, c.type, c.name);
  Ref<sim::SimComponent> child = editor.AddComponent(project, vbext_ct_VBForm, "Child1");
  editor.SetMDIChild(child, true);
  Start();
  WatcherTick();
  for (const Case& c : cases) {
    sim::SimNode* node = Tree().Find("P(C:\\P.xlsm).." + c.name);
    if (c.folder.empty()) {
      EXPECT_EQ(node, nullptr) << c.name;
      continue;
    }
    ASSERT_TRUE(node) << c.name;
    EXPECT_EQ(node->image(), c.image) << c.name;
    EXPECT_EQ(node->parent()->text(), c.folder) << c.name;
  }
  ASSERT_TRUE(Tree().Find("P(C:\\P.xlsm)..Child1"));
  EXPECT_EQ(Tree().Find("P(C:\\P.xlsm)..Child1")->image(), "MDIChildForm");
  EXPECT_TRUE(Doc().Projects()->Item(1)->VBComponents.Contains("Resources"))
      << "a component without a node is still recorded";
}

TEST_F(TreeBuildingTest, AccessNamesItsDocumentFolderAndShowsReportsAndForms) {
  editor.OpenProjectFolder(ExamplesDir() / "access-orders");
  Start();
  WatcherTick();
  const std::string project = "OrdersDb(C:\\Data\\Orders.accdb)";
  ASSERT_TRUE(Tree().Find(project + "..Microsoft Access Class Objects")) << Tree().dump();
  EXPECT_EQ(Tree().Find(project + "..Report_Orders")->image(), "Report");
  EXPECT_EQ(Tree().Find(project + "..Form_Orders")->image(), "Object");
}

TEST_F(TreeBuildingTest, LockedAndTemporaryProjectsGetNoNodeAndDoNotCount) {
  editor.OpenProjectFolder(ExamplesDir() / "locked-vault");
  editor.NewProject("Temp", "C:\\Users\\Ann\\AppData\\~WRL0001.TMP");
  editor.NewProject("Temp2", "C:\\t\\x.tmp");
  editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  Start();
  WatcherTick();
  EXPECT_EQ(Roots(), std::vector<std::string>{"Book (Book1.xlsm)"});
  EXPECT_EQ(Doc().Projects()->Count(), 1);
  const int64_t builds = Builds();
  Doc().Initialize(true);
  EXPECT_EQ(Builds(), builds) << "the skipped projects do not make the snapshot differ";
}

TEST_F(TreeBuildingTest, ProjectKeysAndTexts) {
  struct Case {
    std::string name, file;
    int32_t fileError;
    std::string key, text;
  };
  const Case cases[] = {
      {"VBAProject", "C:\\Work\\Book1.xls", 0, "VBAProject(C:\\Work\\Book1.xls)",
       "VBAProject (Book1.xls)"},
      {"VBAProject", "", 0, "VBAProject()", "VBAProject"},
      {"VBAProject", "C:\\Work\\Book1.xls", err::kPathNotFound, "VBAProject()", "VBAProject"},
      {"Plain", "Book1.xls", 0, "Plain(Book1.xls)", "Plain (Book1.xls)"},
      {"Planung", "C:\\Users\\Jörg\\Übersicht München.xlsm", 0,
       "Planung(C:\\Users\\Jörg\\Übersicht München.xlsm)", "Planung (Übersicht München.xlsm)"},
      // What the names hold is escaped where it could be taken for a separator.
      {"a..b", "", 0, "a%2E.b()", "a..b"},
      {"a(b)", "c", 0, "a%28b)(c)", "a(b) (c)"},
      {"a", "b)(c", 0, "a(b)(c)", "a (b)(c)"},
      {"100%", "C:\\x..y\\B.xls", 0, "100%25(C:\\x%2E.y\\B.xls)", "100% (B.xls)"},
  };
  for (const Case& c : cases) {
    Ref<sim::SimProject> project = editor.NewProject(c.name, c.file);
    if (c.fileError) editor.SetFileNameError(project, c.fileError);
    EXPECT_EQ(tree::ProjectKeyGet(project), c.key);
    EXPECT_EQ(tree::ProjectTextGet(project), c.text);
    editor.CloseProject(project);
  }
}

// Names holding the separator, or what an escape makes of one, once read a freed node: the
// component's key named another project, so its expansion took the node away. A project's key
// may not be another node's either (the last two projects: "P()..M..X (Property Get)").
TEST_F(TreeBuildingTest, NamesHoldingTheKeySeparatorGetKeysOfTheirOwnAndListTheirProcedures) {
  struct Case {
    std::string project, file, component;
  };
  // The editor takes only identifiers for components; a project's name and file hold anything.
  const Case cases[] = {
      {"a..b", "", "M"},   {"a..b", "", "N"},
      {"a", "", "b"},      {"a.", "..b", "M"},
      {"a()..M", "", "M"}, {"a", ")..M..(", "M"},
      {"e%2E.f", "", "M"}, {"e..f", "", "M"},
      {"P", "", "M"},      {"P()..M..X ", "Property Get", "M"},
  };
  std::map<std::pair<std::string, std::string>, Ref<sim::SimProject>> projects;
  for (const Case& c : cases) {
    Ref<sim::SimProject>& project = projects[{c.project, c.file}];
    if (!project) project = editor.NewProject(c.project, c.file);
    editor.AddComponent(project, host::vbext_ct_StdModule, c.component,
                        "Dim x\nSub One()\nEnd Sub\nSub Two()\nEnd Sub\n"
                        "Property Get X()\nEnd Property\n");
  }
  Start();
  WatcherTick();
  ExpandFolders();
  std::set<std::string> keys;  // folded: the tree's keys ignore case
  for (const auto& root : Tree().roots()) {
    for (const auto& folder : root->children()) {
      for (const auto& component : folder->children()) {
        SCOPED_TRACE(component->key());
        Tree().UserExpand(component->key());
        const sim::SimNode* expanded = Tree().Find(component->key());
        ASSERT_NE(expanded, nullptr) << "the expansion took the component away";
        EXPECT_EQ(tree::NodeIdentity::OfKey(expanded->key()).component, expanded->text());
        std::vector<std::string> procedures;
        for (const auto& procedure : expanded->children()) {
          procedures.push_back(procedure->text());
          EXPECT_EQ(tree::NodeIdentity::OfKey(procedure->key()).ProcedureText(), procedure->text());
          EXPECT_TRUE(keys.insert(FoldCase(procedure->key())).second) << procedure->key();
        }
        EXPECT_EQ(procedures,
                  (std::vector<std::string>{"(Declaration)", "One", "Two", "X (Property Get)"}));
        EXPECT_TRUE(keys.insert(FoldCase(expanded->key())).second) << expanded->key();
      }
      EXPECT_TRUE(keys.insert(FoldCase(folder->key())).second) << folder->key();
    }
    EXPECT_TRUE(keys.insert(FoldCase(root->key())).second) << root->key();
  }
  EXPECT_EQ(keys.size(), 9 + 9 + 10 * 5) << "9 projects, their 9 folders, 10 components";
}

TEST_F(TreeBuildingTest, TwoNeverSavedProjectsOfOneNameShowOnceAndKeepTheTreeRebuilding) {
  editor.NewProject("VBAProject", "");
  editor.NewProject("VBAProject", "");
  Start();
  WatcherTick();
  EXPECT_EQ(Roots(), std::vector<std::string>{"VBAProject"});
  EXPECT_TRUE(Boxes().empty());
  const int64_t builds = Builds();
  Doc().Initialize(true);
  EXPECT_EQ(Builds(), builds + 1) << "the snapshot holds fewer entries than shown projects";
}

TEST_F(TreeBuildingTest, InitializeBuildsOnlyWhenThereIsSomethingNewToShow) {
  Start();
  Doc().Initialize(true);
  EXPECT_FALSE(Doc().Initialized()) << "no project: nothing changes";
  EXPECT_EQ(Builds(), 0);

  editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  Doc().Initialize();
  EXPECT_TRUE(Doc().Initialized());
  EXPECT_EQ(Builds(), 1);
  EXPECT_EQ(Doc().state().Timer1->Interval(), 100) << "the build starts tracking";
  EXPECT_EQ(editor.system().screen().pointer(), host::vbArrow);
  Doc().Initialize(true);
  EXPECT_EQ(Builds(), 1) << "the same projects: no rebuild";
  editor.NewProject("Other", "C:\\Work\\Other.xlsm");
  Doc().Initialize();
  EXPECT_EQ(Builds(), 1) << "without force a built tree stays";
  Doc().Initialize(true);
  EXPECT_EQ(Builds(), 2);
  EXPECT_EQ(Roots(), (std::vector<std::string>{"Book (Book1.xlsm)", "Other (Other.xlsm)"}));
}

TEST_F(TreeBuildingTest, IndentationFollowsTheScreensTwipsPerPixel) {
  // Rounded half to even, then divided by 19 without the fraction.
  struct Case {
    float twips;
    float indentation;
  };
  const Case cases[] = {{15, 0}, {12, 0}, {19, 1}, {18.5f, 0}, {19.5f, 1}, {38.5f, 2}, {57, 3}};
  for (const Case& c : cases) {
    sim::Editor local;
    Ref<addin::TrevlinServer> addin = tools::RegisterTrevlin(local);
    local.NewProject("Book", "C:\\Work\\Book1.xlsm");
    local.system().screen().SetTwipsPerPixelX(c.twips);
    local.Start();
    local.clock().Advance(500);
    EXPECT_EQ(
        RefCast<addin::docTrevlin>(addin->global().gExplorer)->state().tvProject->Indentation(),
        c.indentation)
        << c.twips;
  }
}

TEST_F(TreeBuildingTest, AProjectWhoseNodeCannotBeAddedIsSkippedSilently) {
  editor.NewProject("First", "C:\\First.xlsm");
  editor.NewProject("Second", "C:\\Second.xlsm");
  Start();
  editor.faults().Arm("Nodes", "Add", 35602, 1);
  WatcherTick();
  EXPECT_EQ(Roots(), std::vector<std::string>{"Second (Second.xlsm)"});
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Doc().Projects()->Count(), 1);
}

TEST_F(TreeBuildingTest, AFailedBuildIsReportedAndGivesBackThePointerAndTheWatcher) {
  editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  Start();
  editor.faults().Arm("Nodes", "Clear", 5, 1, "Invalid procedure call or argument", "Tree");
  WatcherTick();
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{
                "Tree.docTrevlin.Initialize(30) -> 5: Invalid procedure call or argument"});
  EXPECT_EQ(editor.system().screen().pointer(), host::vbArrow);
  EXPECT_EQ(Global().gTimerForm->Interval(), 500);
  EXPECT_FALSE(Doc().Initialized());
}

TEST_F(TreeBuildingTest, ModulesWithoutCodeLinesHaveNoExpandMark) {
  Ref<sim::SimProject> project = editor.NewProject("P", "C:\\P.xlsm");
  editor.AddComponent(project, host::vbext_ct_StdModule, "Empty");
  editor.AddComponent(project, host::vbext_ct_StdModule, "OptionOnly", "Option Explicit");
  Start();
  WatcherTick();
  EXPECT_TRUE(Tree().Find("P(C:\\P.xlsm)..Empty")->children().empty());
  EXPECT_EQ(Tree().Find("P(C:\\P.xlsm)..OptionOnly")->children().size(), 1u);
}

TEST_F(TreeBuildingTest, AComponentNamedLikeAFolderMeetsTheFolderFirst) {
  Ref<sim::SimProject> project = editor.NewProject("P", "C:\\P.xlsm");
  editor.AddComponent(project, host::vbext_ct_StdModule, "Module1");
  editor.AddComponent(project, host::vbext_ct_ClassModule, "Modules");
  Start();
  WatcherTick();
  sim::SimNode* node = Tree().Find("P(C:\\P.xlsm)..Modules");
  ASSERT_TRUE(node);
  EXPECT_EQ(node->tag(), "Folder") << "the class gets no node of its own";
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(TreeBuildingTest, ResizingKeepsTheTreeInsideTheDocument) {
  editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  Start();
  Site().Resize(6000, 9000);
  EXPECT_EQ(Tree().width(), 6000 - 60);
  EXPECT_EQ(Tree().height(), 9000 - 390);
  Site().Resize(40, 300);
  EXPECT_EQ(Tree().width(), 6000 - 60) << "a width below the margins is refused";
  EXPECT_EQ(Tree().height(), 9000 - 390) << "so is a height";
  Site().Resize(40, 1000);
  EXPECT_EQ(Tree().height(), 1000 - 390) << "each size is tried on its own";
}

TEST_F(TreeBuildingTest, ShowAndHideStartAndStopTrackingOnceBuilt) {
  editor.NewProject("Book", "C:\\Work\\Book1.xlsm");
  Start();
  editor.UserClick(editor.Control("Add-Ins", {"Qel Trevlin"}));
  EXPECT_TRUE(Doc().OnceOpened());
  EXPECT_EQ(Doc().state().Timer1->Interval(), 0) << "shown before the build: no tracking yet";
  WatcherTick();
  EXPECT_EQ(Doc().state().Timer1->Interval(), 100);
  editor.UserClose(ToolWindow());
  EXPECT_EQ(Doc().state().Timer1->Interval(), 0);
  EXPECT_TRUE(Doc().OnceOpened());
  editor.UserClick(editor.Control("Add-Ins", {"Qel Trevlin"}));
  EXPECT_EQ(Doc().state().Timer1->Interval(), 100);
}

}  // namespace
}  // namespace trevlin::testing
