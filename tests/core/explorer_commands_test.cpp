// The explorer commands of the context menu and the toolbar: each moves the editor to the
// selected node and runs the editor's own command, whose effect is checked in the editor.
#include <gmock/gmock.h>

#include "sim/controls/sim_toolbar.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/components.h"
#include "sim/editor/project.h"
#include "tests/core/command_fixture.h"

namespace trevlin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kProject(kBudget);
const std::string kModulesFolder = NodeKey(kBudget, {"Modules"});
const std::string kModBudget = NodeKey(kBudget, {"modBudget"});
const std::string kModReport = NodeKey(kBudget, {"modReport"});
const std::string kForm = NodeKey(kBudget, {"frmExpense"});
const std::string kSheet1 = NodeKey(kBudget, {"Sheet1"});
const std::string kClass = NodeKey(kBudget, {"clsExpense"});
const std::string kAmountLet = NodeKey(kBudget, {"clsExpense", "Amount (Property Let)"});
const std::string kLettersProject(kLetters);
const std::string kLettersModules = NodeKey(kLetters, {"Modules"});
const std::string kModLetters = NodeKey(kLetters, {"modLetters"});

class ExplorerCommandsTest : public CommandTest {
 protected:
  sim::SimToolbar& Toolbar() const { return *Site().toolbar(); }
  // The component whose window is the editor's active one; nothing for another window.
  const sim::SimComponent* ActiveComponent() const {
    return editor.ActiveWindow() ? editor.ActiveWindow()->component() : nullptr;
  }
  std::string ActiveProject() const { return editor.VBE()->ActiveVBProject()->Name(); }
};

enum class Via { kMenu, kToolbar };

struct ViewCase {
  std::string name;
  Via via;
  std::string node;
  std::string component;  // whose window ends up active
  std::vector<std::string> commands;
  sim::WindowKind window;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
  *os << c.name;
}

class ViewTest : public ExplorerCommandsTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewTest, TheEditorShowsTheNodesCodeOrObject) {
  const ViewCase& c = GetParam();
  Open({"excel-budget"});
  Expand(kClass);
  const bool object = c.name.find("Object") != std::string::npos;

  if (c.via == Via::kMenu) {
    Pick(c.node, {object ? "View O&bject" : "View &Code"});
  } else {
    Click(c.node);
    Toolbar().UserClickButton(object ? "View Object" : "View Code");
  }

  EXPECT_EQ(editor.CommandLog(), c.commands);
  ASSERT_NE(ActiveComponent(), nullptr) << editor.dump();
  EXPECT_EQ(ActiveComponent()->name(), c.component);
  EXPECT_EQ(editor.ActiveWindow()->kind(), c.window);
  EXPECT_TRUE(editor.Failures().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Views, ViewTest,
    ::testing::Values(
        ViewCase{
            "CodeFromTheMenu", Via::kMenu, kModReport, "modReport", {}, sim::WindowKind::kCode},
        ViewCase{"CodeFromTheToolbar",
                 Via::kToolbar,
                 kModReport,
                 "modReport",
                 {},
                 sim::WindowKind::kCode},
        ViewCase{
            "CodeOfAProcedure", Via::kMenu, kAmountLet, "clsExpense", {}, sim::WindowKind::kCode},
        ViewCase{"ObjectFromTheMenu",
                 Via::kMenu,
                 kForm,
                 "frmExpense",
                 {"View Object: frmExpense"},
                 sim::WindowKind::kDesigner},
        ViewCase{"ObjectFromTheToolbar",
                 Via::kToolbar,
                 kForm,
                 "frmExpense",
                 {"View Object: frmExpense"},
                 sim::WindowKind::kDesigner},
        // A document's object is the host's: the editor keeps its code window in front.
        ViewCase{"ObjectOfAHostDocument",
                 Via::kMenu,
                 kSheet1,
                 "Sheet1",
                 {"View Object: Sheet1"},
                 sim::WindowKind::kCode}),
    [](const auto& tp) { return tp.param.name; });

TEST_F(ExplorerCommandsTest, ViewObjectOfAModuleIsDisabledInTheMenuAndOnTheToolbar) {
  Open({"excel-budget"});
  RightClick(kModBudget);
  ASSERT_FALSE(Item({"View O&bject"}).enabled());
  editor.ClickPopupItem({"View O&bject"});
  Toolbar().UserClickButton("View Object");

  EXPECT_THAT(editor.CommandLog(), IsEmpty());
  EXPECT_EQ(ActiveComponent(), nullptr);
}

struct PropertiesCase {
  std::string name;
  std::string node;
  std::string caption;
  std::string command;
};

void PrintTo(const PropertiesCase& c, std::ostream* os) {
  *os << c.name;
}

class PropertiesTest : public ExplorerCommandsTest,
                       public ::testing::WithParamInterface<PropertiesCase> {};

// BudgetTool is the active project; the second project's nodes show that the command acts on
// the selected node's project.
TEST_P(PropertiesTest, TheEditorsPropertiesCommandActsOnTheNode) {
  const PropertiesCase& c = GetParam();
  Open({"excel-budget", "word-letters"});
  Expand(kModLetters);
  ASSERT_EQ(ActiveProject(), "BudgetTool");

  Pick(c.node, {c.caption});

  EXPECT_THAT(editor.CommandLog(), ElementsAre(c.command));
  EXPECT_EQ(ActiveProject(), "LetterMacros");
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, PropertiesTest,
    ::testing::Values(PropertiesCase{"Project", kLettersProject, "LetterMacros Prop&erties...",
                                     "Project Properties: LetterMacros"},
                      PropertiesCase{"Folder", kLettersModules, "LetterMacros Prop&erties...",
                                     "Project Properties: LetterMacros"},
                      PropertiesCase{"Component", kModLetters, "modLetters Prop&erties",
                                     "Properties Window: modLetters"},
                      PropertiesCase{"Procedure",
                                     NodeKey(kLetters, {"modLetters", "AddressLetter"}),
                                     "modLetters Prop&erties", "Properties Window: modLetters"}),
    [](const auto& tp) { return tp.param.name; });

TEST_F(ExplorerCommandsTest, PropertiesWithNoNodeSelectedDoesNothing) {
  Open({"excel-budget"});
  ASSERT_EQ(Tree().selected(), nullptr);
  Doc().commands().mnuhProperties_Click();
  EXPECT_THAT(editor.CommandLog(), IsEmpty());
}

struct InsertCase {
  std::string name;
  std::string item;  // of the submenu Insert
  std::string node;  // a node of LetterMacros, which is not the active project
  std::string command;
  int32_t type;
  std::string component;
  sim::WindowKind window;
};

void PrintTo(const InsertCase& c, std::ostream* os) {
  *os << c.name;
}

class InsertTest : public ExplorerCommandsTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertTest, TheNewComponentLandsInTheSelectedNodesProject) {
  const InsertCase& c = GetParam();
  Open({"excel-budget", "word-letters"});
  ASSERT_EQ(ActiveProject(), "BudgetTool");
  const auto budgetCount = editor.Project("BudgetTool")->components().list().size();
  Expand(kModLetters);

  RightClick(c.node);
  ASSERT_TRUE(editor.OpenPopup());
  editor.ClickPopupItem({"I&nsert", c.item});

  EXPECT_THAT(editor.CommandLog(), ElementsAre(c.command));
  EXPECT_EQ(ActiveProject(), "LetterMacros");
  const Ref<sim::SimComponent> added = Component("LetterMacros", c.component);
  ASSERT_TRUE(added) << editor.dump();
  EXPECT_EQ(added->type(), c.type);
  EXPECT_EQ(editor.Project("BudgetTool")->components().list().size(), budgetCount);
  EXPECT_EQ(ActiveComponent(), added.get());
  EXPECT_EQ(editor.ActiveWindow()->kind(), c.window);

  Wait(100);
  const std::string node = NodeKey(kLetters, {c.component});
  EXPECT_TRUE(Tree().Find(node)) << Render();
  Wait(100);
  if (c.window == sim::WindowKind::kCode) {
    EXPECT_THAT(SelectedKey(), ::testing::StartsWith(node)) << "tracking selects the new code";
  }
  EXPECT_TRUE(editor.Failures().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, InsertTest,
    ::testing::Values(
        InsertCase{"ModuleOnAFolder", "&Module", kLettersModules, "Insert Module: Module1",
                   host::vbext_ct_StdModule, "Module1", sim::WindowKind::kCode},
        InsertCase{"ClassModuleOnAComponent", "&Class Module", kModLetters,
                   "Insert Class Module: Class1", host::vbext_ct_ClassModule, "Class1",
                   sim::WindowKind::kCode},
        InsertCase{"UserFormOnAProcedure", "&UserForm",
                   NodeKey(kLetters, {"modLetters", "AddressLetter"}), "Insert UserForm: UserForm1",
                   host::vbext_ct_MSForm, "UserForm1", sim::WindowKind::kDesigner},
        InsertCase{"ModuleOnTheProject", "&Module", kLettersProject, "Insert Module: Module1",
                   host::vbext_ct_StdModule, "Module1", sim::WindowKind::kCode}),
    [](const auto& tp) { return tp.param.name; });

// The five handlers that no item is connected to insert the other kinds the same way.
struct UnconnectedCase {
  std::string name;
  void (commands::ExplorerCommands::*handler)();
  std::string command;
  int32_t type;
  std::string component;
};

void PrintTo(const UnconnectedCase& c, std::ostream* os) {
  *os << c.name;
}

class UnconnectedInsertTest : public ExplorerCommandsTest,
                              public ::testing::WithParamInterface<UnconnectedCase> {};

TEST_P(UnconnectedInsertTest, TheHandlerInsertsItsKindIntoTheSelectedNodesProject) {
  const UnconnectedCase& c = GetParam();
  Open({"excel-budget", "word-letters"});
  Click(kLettersModules);

  (Doc().commands().*c.handler)();

  EXPECT_THAT(editor.CommandLog(), ElementsAre(c.command));
  const Ref<sim::SimComponent> added = Component("LetterMacros", c.component);
  ASSERT_TRUE(added) << editor.dump();
  EXPECT_EQ(added->type(), c.type);
  EXPECT_EQ(ActiveComponent(), added.get());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnconnectedInsertTest,
    ::testing::Values(
        UnconnectedCase{"Form", &commands::ExplorerCommands::mnuhAddForm_Click,
                        "Insert Form: Form1", host::vbext_ct_VBForm, "Form1"},
        UnconnectedCase{"MDIForm", &commands::ExplorerCommands::mnuhAddMDIForm_Click,
                        "Insert MDI Form: MDIForm1", host::vbext_ct_VBMDIForm, "MDIForm1"},
        UnconnectedCase{"UserControl", &commands::ExplorerCommands::mnuhAddUserControl_Click,
                        "Insert User Control: UserControl1", host::vbext_ct_UserControl,
                        "UserControl1"},
        UnconnectedCase{"PropertyPage", &commands::ExplorerCommands::mnuhAddPropertyPage_Click,
                        "Insert Property Page: PropertyPage1", host::vbext_ct_PropPage,
                        "PropertyPage1"},
        UnconnectedCase{"UserDocument", &commands::ExplorerCommands::mnuhAddUserDocument_Click,
                        "Insert User Document: UserDocument1", host::vbext_ct_DocObject,
                        "UserDocument1"}),
    [](const auto& tp) { return tp.param.name; });

TEST_F(ExplorerCommandsTest, InsertWithNoNodeSelectedEndsQuietly) {
  Open({"excel-budget"});
  ASSERT_EQ(Tree().selected(), nullptr);
  Doc().commands().mnuhAddModule_Click();
  EXPECT_THAT(editor.CommandLog(), IsEmpty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ExplorerCommandsTest, RemoveOnAComponentRunsTheEditorsRemoveForIt) {
  Open({"excel-budget"});
  editor.user().QueueAnswer(host::vbNo);

  Pick(kModReport, {"&Remove modReport..."});

  EXPECT_THAT(editor.CommandLog(), ElementsAre("Remove: modReport"));
  ASSERT_EQ(editor.user().boxes().size(), 1u);
  EXPECT_EQ(editor.user().boxes()[0].prompt, "Do you want to export modReport before removing it?");
  EXPECT_EQ(editor.user().boxes()[0].answer, host::vbNo);
  EXPECT_FALSE(Component("BudgetTool", "modReport"));
  EXPECT_TRUE(Component("BudgetTool", "modBudget"));
  Wait(100);
  EXPECT_FALSE(Tree().Find(kModReport)) << "change detection takes the node away";
}

struct NoRemoveCase {
  std::string name;
  std::string node;
  std::string caption;
};

void PrintTo(const NoRemoveCase& c, std::ostream* os) {
  *os << c.name;
}

class NoRemoveTest : public ExplorerCommandsTest,
                     public ::testing::WithParamInterface<NoRemoveCase> {};

// The item is disabled; run all the same, the command removes nothing.
TEST_P(NoRemoveTest, RemoveIsDisabledAndRemovesNothing) {
  const NoRemoveCase& c = GetParam();
  Open({"excel-budget"});
  const auto components = editor.Project("BudgetTool")->components().list().size();
  RightClick(c.node);
  ASSERT_TRUE(editor.OpenPopup());
  ASSERT_EQ(Popup().controls().list()[6]->caption(), c.caption);
  EXPECT_FALSE(Popup().controls().list()[6]->enabled());

  editor.ClickPopupItem({c.caption});
  Doc().commands().mnuhRemove_Click();

  EXPECT_THAT(editor.CommandLog(), IsEmpty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(editor.Project("BudgetTool")->components().list().size(), components);
}

INSTANTIATE_TEST_SUITE_P(Nodes, NoRemoveTest,
                         ::testing::Values(NoRemoveCase{"HostDocument", kSheet1,
                                                        "&Remove Sheet1..."},
                                           NoRemoveCase{"Project", kProject, "&Remove"},
                                           NoRemoveCase{"Folder", kModulesFolder, "&Remove"}),
                         [](const auto& tp) { return tp.param.name; });

// The menu was last shown for modReport, then modBudget was selected: Remove acts on the selected
// node, the editor's own command found by the caption made from that node's key, never by the
// caption the menu kept from its last showing.
TEST_F(ExplorerCommandsTest, RemoveActsOnTheSelectedNodeWhateverTheMenuShowedLast) {
  Open({"excel-budget"});
  RightClick(kModReport);
  editor.ClosePopup();
  Click(kModBudget);
  editor.user().QueueAnswer(host::vbNo);

  Doc().commands().mnuhRemove_Click();

  EXPECT_THAT(editor.CommandLog(), ElementsAre("Remove: modBudget"));
  EXPECT_FALSE(Component("BudgetTool", "modBudget"));
  EXPECT_TRUE(Component("BudgetTool", "modReport"));
}

// An editor whose Project window bar has another name (a localized one): Remove goes by the
// editor's control Id, and still only for the component the caption names.
TEST_F(ExplorerCommandsTest, RemoveInALocalizedEditorGoesByIdForTheNamedComponentOnly) {
  Open({"excel-budget"});
  editor.model().commandBars().Find("Project Window")->SetName("Fenêtre Projet");
  RightClick(kModReport);
  editor.ClosePopup();
  Click(kModBudget);
  Doc().commands().mnuhRemove_Click();
  EXPECT_THAT(editor.CommandLog(), IsEmpty()) << "a stale caption names another component";

  editor.user().QueueAnswer(host::vbNo);
  Pick(kModReport, {"&Remove modReport..."});
  EXPECT_THAT(editor.CommandLog(), ElementsAre("Remove: modReport"));
  EXPECT_FALSE(Component("BudgetTool", "modReport"));
  EXPECT_TRUE(Component("BudgetTool", "modBudget"));
}

struct PrintCase {
  std::string name;
  std::string node;
  sim::PrintJob job;
  std::string focusedFirst;  // the component whose code window had the focus before the tool
                             // window took it back; empty for none
};

void PrintTo(const PrintCase& c, std::ostream* os) {
  *os << c.name;
}

class PrintTest : public ExplorerCommandsTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintTest, TheEditorPrintsAndTheToolWindowHasTheFocusAfterwards) {
  const PrintCase& c = GetParam();
  Open({"excel-budget", "word-letters"});
  Expand(kModLetters);

  Pick(c.node, {"&Print..."});

  EXPECT_THAT(editor.Prints(), ElementsAre(c.job));
  EXPECT_EQ(editor.ActiveWindow().get(), ToolWindow().get());
  // Closing the tool window hands the focus back to the window that had it before.
  editor.UserClose(ToolWindow());
  ASSERT_TRUE(editor.ActiveWindow());
  if (c.focusedFirst.empty()) {
    EXPECT_EQ(editor.ActiveWindow()->kind(), sim::WindowKind::kMain);
  } else {
    ASSERT_NE(ActiveComponent(), nullptr);
    EXPECT_EQ(ActiveComponent()->name(), c.focusedFirst);
    EXPECT_EQ(editor.ActiveWindow()->kind(), sim::WindowKind::kCode);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, PrintTest,
    ::testing::Values(PrintCase{"Project", kLettersProject, {"LetterMacros", ""}, ""},
                      PrintCase{"Folder", kLettersModules, {"LetterMacros", ""}, ""},
                      PrintCase{
                          "Component", kModLetters, {"LetterMacros", "modLetters"}, "modLetters"},
                      PrintCase{"Procedure",
                                NodeKey(kLetters, {"modLetters", "AddressLetter"}),
                                {"LetterMacros", "modLetters"},
                                "modLetters"}),
    [](const auto& tp) { return tp.param.name; });

TEST_F(ExplorerCommandsTest, HideHidesTheToolWindowAndTheMenuCommandShowsItAgain) {
  Open({"excel-budget"});
  Pick(kModBudget, {"&Hide"});
  EXPECT_FALSE(ToolWindow()->Visible());
  EXPECT_EQ(Site().timer()->Interval(), 0) << "a hidden window does not track";

  editor.UserClick(editor.Control("Add-Ins", {"Qel Trevlin"}));
  EXPECT_TRUE(ToolWindow()->Visible());
}

struct AddProcedureCase {
  std::string button;
  std::string node;
  std::string answer;
  std::string command;
};

void PrintTo(const AddProcedureCase& c, std::ostream* os) {
  *os << c.button << " on " << c.node;
}

class AddProcedureTest : public ExplorerCommandsTest,
                         public ::testing::WithParamInterface<AddProcedureCase> {};

// The buttons bring up the node's code and run the editor's Insert > Procedure..., whose dialog
// adds the procedure there.
TEST_P(AddProcedureTest, TheEditorsDialogAddsTheProcedureToTheNodesModule) {
  const AddProcedureCase& c = GetParam();
  Open({"excel-budget", "word-letters"});
  Expand(kModLetters);
  Click(c.node);
  editor.user().QueueChoice({c.answer});

  Toolbar().UserClickButton(c.button);

  EXPECT_THAT(editor.CommandLog(), ElementsAre(c.command));
  ASSERT_FALSE(editor.user().dialogs().empty());
  EXPECT_EQ(editor.user().dialogs().back().title, "Add Procedure");
  const std::string declaration = c.command.substr(c.command.rfind(": ") + 2);
  EXPECT_THAT(Code("LetterMacros", "modLetters"), ::testing::Contains(declaration));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, AddProcedureTest,
    ::testing::Values(AddProcedureCase{"Add Procedure", kModLetters, "Sub Added",
                                       "Insert Procedure: modLetters: Public Sub Added()"},
                      AddProcedureCase{
                          "Add Property", NodeKey(kLetters, {"modLetters", "AddressLetter"}),
                          "Private Property Shade",
                          "Insert Procedure: modLetters: Private Property Get Shade() As Variant"}),
    [](const auto& tp) { return tp.param.button == "Add Procedure" ? "Procedure" : "Property"; });

TEST_F(ExplorerCommandsTest, TheAddButtonsAreDisabledOutsideCode) {
  Open({"excel-budget"});
  Click(kModulesFolder);
  Toolbar().UserClickButton("Add Procedure");
  Toolbar().UserClickButton("Add Property");
  EXPECT_THAT(editor.CommandLog(), IsEmpty());
  EXPECT_TRUE(editor.user().dialogs().empty());
}

}  // namespace
}  // namespace trevlin::testing
