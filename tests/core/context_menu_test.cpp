// The tree's context menu: the popup bar as built, its faces through the clipboard, its
// adjustment to each kind of node, and the clicks that open it.
#include <gmock/gmock.h>

#include "tests/core/command_fixture.h"

namespace trevlin::testing {
namespace {

using ::testing::ElementsAre;
using Sink = Ref<host::CommandBarEvents> commands::ContextMenuItems::*;

const std::string kProject(kBudget);
const std::string kModulesFolder = NodeKey(kBudget, {"Modules"});
const std::string kModBudget = NodeKey(kBudget, {"modBudget"});
const std::string kForm = NodeKey(kBudget, {"frmExpense"});
const std::string kSheet1 = NodeKey(kBudget, {"Sheet1"});
const std::string kClass = NodeKey(kBudget, {"clsExpense"});
const std::string kAmountGet = NodeKey(kBudget, {"clsExpense", "Amount (Property Get)"});
const std::string kSheetProcedure = NodeKey(kBudget, {"Sheet1", "Worksheet_Change"});

struct BuiltItem {
  std::vector<std::string_view> path;
  int32_t type;
  bool beginGroup;
  std::string face;
  int32_t style;
  std::string tag;
  Sink sink;  // nullptr: the item has none
};

const std::vector<BuiltItem>& BuiltMenu() {
  constexpr int32_t button = host::msoControlButton;
  constexpr int32_t icon = host::msoButtonIconAndCaption;
  using D = commands::ContextMenuItems;
  static const std::vector<BuiltItem> items{
      {{"View O&bject"}, button, false, "face:2558", icon, "View O&bject", &D::mnuhViewObject},
      {{"View &Code"}, button, false, "face:2553", icon, "View &Code", &D::mnuhViewCode},
      {{"Prop&erties..."}, button, true, "face:2578", icon, "Prop&erties...", &D::mnuhProperties},
      {{"I&nsert"}, host::msoControlPopup, true, "", 0, "&Add", nullptr},
      {{"I&nsert", "&Module"}, button, false, "face:3039", icon, "&Add &Module", &D::mnuhAddModule},
      {{"I&nsert", "&Class Module"},
       button,
       false,
       "face:2579",
       icon,
       "&Add &Class Module",
       &D::mnuhAddClassModule},
      {{"I&nsert", "&UserForm"},
       button,
       false,
       "face:512",
       icon,
       "&Add &UserForm",
       &D::mnuhAddUserForm},
      {{"&Import File"}, button, false, "", 0, "&Import File", &D::mnuhImport},
      {{"E&xport File"}, button, false, "", 0, "E&xport File", &D::mnuhExport},
      {{"&Remove"}, button, false, "", 0, "&Remove", &D::mnuhRemove},
      {{"&Print..."}, button, true, "face:4", icon, "&Print...", &D::mnuhPrint},
      {{"&Hide"}, button, true, "", 0, "&Hide", &D::mnuhHide},
  };
  return items;
}

sim::SimCommandBarControl* Find(const sim::SimCommandBar& bar,
                                const std::vector<std::string_view>& path) {
  const sim::SimCommandBar* current = &bar;
  sim::SimCommandBarControl* control = nullptr;
  for (std::string_view caption : path) {
    control = current != nullptr ? current->controls().Find(caption) : nullptr;
    if (control == nullptr) return nullptr;
    current = control->menu();
  }
  return control;
}

std::string PathText(const std::vector<std::string_view>& path) {
  std::string text;
  for (std::string_view caption : path) text += (text.empty() ? "" : " > ") + std::string(caption);
  return text;
}

// The item's sink is the document's, connected to that very item.
void ExpectConnected(const addin::docTrevlin& doc, const BuiltItem& item,
                     const sim::SimCommandBarControl& control) {
  const Ref<sim::SimCommandBarEvents> sink =
      RefCast<sim::SimCommandBarEvents>(doc.menu().*item.sink);
  ASSERT_TRUE(sink) << "no sink";
  EXPECT_EQ(&sink->control(), &control);
  EXPECT_TRUE(sink->handler()) << "the sink has no handler";
}

class ContextMenuTest : public CommandTest {};

TEST_F(ContextMenuTest, TheMenuIsATemporaryPopupBarWithItsItemsInOrder) {
  editor.system().SetClipboard("what the user copied");
  Open({"excel-budget"});

  sim::SimCommandBar& bar = Popup();
  EXPECT_EQ(bar.position(), host::msoBarPopup);
  EXPECT_TRUE(bar.temporary());
  EXPECT_EQ(Doc().menu().mnuPopUp.get(), static_cast<host::CommandBar*>(&bar));
  EXPECT_THAT(Captions(bar),
              ElementsAre("View O&bject", "View &Code", "Prop&erties...", "I&nsert", "&Import File",
                          "E&xport File", "&Remove", "&Print...", "&Hide"));
  EXPECT_THAT(Captions(*Item({"I&nsert"}).menu()),
              ElementsAre("&Module", "&Class Module", "&UserForm"));

  for (const BuiltItem& item : BuiltMenu()) {
    SCOPED_TRACE(PathText(item.path));
    sim::SimCommandBarControl* control = Find(bar, item.path);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->type(), item.type);
    EXPECT_EQ(control->beginGroup(), item.beginGroup);
    EXPECT_EQ(control->face(), item.face);
    EXPECT_EQ(control->style(), item.style);
    EXPECT_EQ(control->tag(), item.tag);
    EXPECT_TRUE(control->visible());
    if (item.sink != nullptr) ExpectConnected(Doc(), item, *control);
  }
  EXPECT_FALSE(Doc().menu().mnuhAddForm);
  EXPECT_FALSE(Doc().menu().mnuhAddMDIForm);
  EXPECT_FALSE(Doc().menu().mnuhAddUserControl);
  EXPECT_FALSE(Doc().menu().mnuhAddPropertyPage);
  EXPECT_FALSE(Doc().menu().mnuhAddUserDocument);

  EXPECT_EQ(editor.system().Clipboard(), "what the user copied")
      << "the faces travel through the clipboard, and the user's text is put back";
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(editor.Failures().empty());
}

struct MissingFace {
  int32_t id;
  std::vector<std::string_view> path;
};

void PrintTo(const MissingFace& m, std::ostream* os) {
  *os << m.id;
}

class MissingFaceTest : public ContextMenuTest,
                        public ::testing::WithParamInterface<MissingFace> {};

// Every editor control with the Id goes, as in an editor that has no such command.
TEST_P(MissingFaceTest, TheItemIsBuiltWithoutAFaceAndNothingIsReported) {
  const MissingFace& missing = GetParam();
  Ref<host::CommandBars> bars = editor.VBE()->CommandBars();
  while (Ref<host::CommandBarControl> control = bars->FindControl(missing.id)) control->Delete();
  Open({"excel-budget"});

  for (const BuiltItem& item : BuiltMenu()) {
    SCOPED_TRACE(PathText(item.path));
    sim::SimCommandBarControl* control = Find(Popup(), item.path);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->face(), item.path == missing.path ? "" : item.face);
    EXPECT_EQ(control->caption(), item.path.back());
    EXPECT_EQ(control->style(), item.style) << "the style does not depend on the face";
    EXPECT_EQ(control->tag(), item.tag);
  }
  EXPECT_EQ(editor.system().Clipboard(), "") << "the empty clipboard is put back";
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(EachFace, MissingFaceTest,
                         ::testing::Values(MissingFace{2558, {"View O&bject"}},
                                           MissingFace{2553, {"View &Code"}},
                                           MissingFace{2578, {"Prop&erties..."}},
                                           MissingFace{3039, {"I&nsert", "&Module"}},
                                           MissingFace{2579, {"I&nsert", "&Class Module"}},
                                           MissingFace{512, {"I&nsert", "&UserForm"}},
                                           MissingFace{4, {"&Print..."}}),
                         [](const auto& tp) { return "Id" + std::to_string(tp.param.id); });

// A failed item leaves its field empty; the items after it are built and connected all the same.
// Its sink then fails too (statement 130), but the connection is one action: one box.
TEST_F(ContextMenuTest, AFailedItemLeavesTheOthersBuiltAndConnected) {
  editor.faults().Arm("System", "LoadResString", 5, 1, "No such string");
  Open({"excel-budget"});

  EXPECT_THAT(Boxes(),
              ElementsAre("Trevlin.Simulation.mGlobal.AddMenuCommand -> 5: No such string"));
  EXPECT_FALSE(Doc().menu().mnuViewObject);
  EXPECT_THAT(Captions(Popup()),
              ElementsAre("View &Code", "Prop&erties...", "I&nsert", "&Import File", "E&xport File",
                          "&Remove", "&Print...", "&Hide"));
  for (const BuiltItem& item : BuiltMenu()) {
    if (item.sink == nullptr || item.path.front() == "View O&bject") continue;
    SCOPED_TRACE(PathText(item.path));
    ExpectConnected(Doc(), item, *Find(Popup(), item.path));
  }

  Pick(NodeKey(kBudget, {"modBudget"}), {"&Hide"});
  EXPECT_FALSE(ToolWindow()->Visible());
}

// A failure of the menu's own building shows its own plain box: the text, a line break and the
// statement's number, only an OK button and the add-in's title.
TEST_F(ContextMenuTest, AFailedStatementOfTheBuildShowsItsOwnBox) {
  editor.faults().Arm("CommandBars", "Add", 440, 1, "No more bars");
  Open({"excel-budget"});

  ASSERT_THAT(Boxes(), ElementsAre("PopUpMenuCreate: No more bars\r\n20"))
      << "the failures that follow from it in the same connection show nothing more";
  EXPECT_EQ(editor.user().boxes()[0].style, host::vbOKOnly);
  EXPECT_EQ(editor.user().boxes()[0].title, "Trevlin") << "the add-in's default title";
  EXPECT_FALSE(Doc().menu().mnuPopUp);
}

// What the menu shows for a node, after it was shown for another node (primer) whose values all
// differ, so that a value left from before shows.
struct Customized {
  std::string name;
  std::string primer;
  std::string node;
  std::string properties;
  bool exportEnabled;
  std::string remove;
  bool removeEnabled;
  bool viewCode;
  bool viewObject;
};

void PrintTo(const Customized& c, std::ostream* os) {
  *os << c.name;
}

class CustomizeTest : public ContextMenuTest, public ::testing::WithParamInterface<Customized> {};

TEST_P(CustomizeTest, TheItemsFollowTheSelectedNode) {
  const Customized& c = GetParam();
  Open({"excel-budget"});
  Expand(kClass);
  Expand(kSheet1);
  RightClick(c.primer);
  editor.ClosePopup();

  RightClick(c.node);

  ASSERT_TRUE(editor.OpenPopup());
  EXPECT_EQ(editor.PopupsShown(), 2);
  EXPECT_EQ(Item({"View &Code"}).enabled(), c.viewCode);
  EXPECT_EQ(Item({"View O&bject"}).enabled(), c.viewObject);
  sim::SimCommandBarControl& properties = *Popup().controls().list()[2];
  EXPECT_EQ(properties.caption(), c.properties);
  EXPECT_EQ(Item({"E&xport File"}).enabled(), c.exportEnabled);
  sim::SimCommandBarControl& remove = *Popup().controls().list()[6];
  EXPECT_EQ(remove.caption(), c.remove);
  EXPECT_EQ(remove.enabled(), c.removeEnabled);
  EXPECT_TRUE(Item({"I&nsert", "&UserForm"}).visible());
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EachNodeKind, CustomizeTest,
    ::testing::Values(Customized{"Project", kAmountGet, kProject, "BudgetTool Prop&erties...",
                                 false, "&Remove", false, false, false},
                      Customized{"Folder", kAmountGet, kModulesFolder, "BudgetTool Prop&erties...",
                                 false, "&Remove", false, false, false},
                      Customized{"Module", kProject, kModBudget, "modBudget Prop&erties", true,
                                 "&Remove modBudget...", true, true, false},
                      Customized{"ClassModule", kProject, kClass, "clsExpense Prop&erties", true,
                                 "&Remove clsExpense...", true, true, false},
                      Customized{"UserForm", kProject, kForm, "frmExpense Prop&erties", true,
                                 "&Remove frmExpense...", true, true, true},
                      Customized{"HostDocument", kForm, kSheet1, "Sheet1 Prop&erties", true,
                                 "&Remove Sheet1...", false, true, true},
                      Customized{"PropertyProcedure", kSheet1, kAmountGet, "clsExpense Prop&erties",
                                 true, "&Remove Amount (Property Get)", true, true, false},
                      Customized{"ProcedureOfAHostDocument", kProject, kSheetProcedure,
                                 "Sheet1 Prop&erties", true, "&Remove Worksheet_Change", true, true,
                                 true}),
    [](const auto& tp) { return tp.param.name; });

// A placeholder left under an expanded node (its listing failed) has an empty tag: only the two
// items that copy the toolbar change.
TEST_F(ContextMenuTest, APlaceholderLeavesTheCaptionsAndStatesOfTheNodeBefore) {
  Open({"excel-budget"});
  RightClick(kModBudget);
  editor.ClosePopup();
  Reveal(kClass);
  editor.faults().Arm("Node", "Tag", 35605, 1);
  Tree().UserExpand(kClass);
  const std::string placeholder = kClass + ".(Declaration)";
  ASSERT_EQ(Children(kClass), std::vector<std::string>{"(Declaration)"}) << Tree().dump();

  RightClick(placeholder);

  ASSERT_TRUE(editor.OpenPopup());
  EXPECT_EQ(Popup().controls().list()[2]->caption(), "modBudget Prop&erties");
  EXPECT_TRUE(Item({"E&xport File"}).enabled());
  EXPECT_EQ(Popup().controls().list()[6]->caption(), "&Remove modBudget...");
  EXPECT_TRUE(Popup().controls().list()[6]->enabled());
  EXPECT_FALSE(Item({"View &Code"}).enabled());
  EXPECT_FALSE(Item({"View O&bject"}).enabled());
  EXPECT_TRUE(Boxes().empty());
}

struct HostCase {
  std::string host;
  bool userFormShown;
};

void PrintTo(const HostCase& h, std::ostream* os) {
  *os << h.host;
}

class HostTest : public ContextMenuTest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(HostTest, TheUserFormItemIsHiddenOnlyUnderAccess) {
  vba::ProjectOverrides overrides;
  overrides.host = GetParam().host;
  editor.OpenProjectFolder(ExamplesDir() / "access-orders", overrides);
  Start();
  WatcherTick();
  ASSERT_EQ(Global().gstrHostName, GetParam().host);

  const std::string project = Tree().roots().front()->key();
  RightClick(project);

  ASSERT_TRUE(editor.OpenPopup());
  EXPECT_EQ(Item({"I&nsert", "&UserForm"}).visible(), GetParam().userFormShown);
  EXPECT_TRUE(Item({"I&nsert", "&Module"}).visible());
  EXPECT_EQ(Popup().controls().list()[2]->caption(), "OrdersDb Prop&erties...");
}

INSTANTIATE_TEST_SUITE_P(EachHost, HostTest,
                         ::testing::Values(HostCase{"Access", false}, HostCase{"Excel", true},
                                           HostCase{"Word", true}, HostCase{"access", true}),
                         [](const auto& tp) { return tp.param.host; });

TEST_F(ContextMenuTest, ALeftClickNeverOpensTheMenu) {
  Open({"excel-budget"});
  Expand(kClass);
  for (const std::string& key : {kProject, kModulesFolder, kModBudget, kAmountGet}) {
    Click(key);
    EXPECT_EQ(SelectedKey(), key);
  }
  Tree().UserDoubleClick(kModulesFolder);
  EXPECT_EQ(editor.PopupsShown(), 0);
  EXPECT_FALSE(editor.OpenPopup());
}

// The tree selects the node under the pointer first, so the menu is never that of another node.
TEST_F(ContextMenuTest, ARightClickOnAnotherNodeSelectsItAndOpensItsMenu) {
  Open({"excel-budget"});
  Click(kModBudget);

  Tree().UserRightClick(kProject);

  ASSERT_TRUE(editor.OpenPopup());
  EXPECT_EQ(editor.OpenPopup().get(), &Popup());
  EXPECT_EQ(SelectedKey(), kProject);
  EXPECT_EQ(Popup().controls().list()[2]->caption(), "BudgetTool Prop&erties...");
  EXPECT_EQ(Popup().controls().list()[6]->caption(), "&Remove");
  EXPECT_FALSE(Popup().controls().list()[6]->enabled());
  // NodeClick came with the selection: the toolbar is the project's too.
  EXPECT_FALSE(Site().toolbar()->Find("View Code")->enabled());
}

TEST_F(ContextMenuTest, ShowingTheMenuClearsTheRightButton) {
  Open({"excel-budget"});
  RightClick(kModBudget);
  ASSERT_EQ(editor.PopupsShown(), 1);
  editor.ClosePopup();

  Doc().contextMenu().tvProject_Click();

  EXPECT_EQ(editor.PopupsShown(), 1);
}

// What happens between a right click with no node selected (below the last node, since a right
// click on a node selects it) and the tree's next Click, which finds a node selected.
enum class Between { kNoPress, kPressOnTheTree, kPressOnTheDocument };

void PrintTo(Between b, std::ostream* os) {
  *os << static_cast<int>(b);
}

class NoSelectionTest : public CommandTest, public ::testing::WithParamInterface<Between> {};

TEST_P(NoSelectionTest, ARightClickWithNothingSelectedKeepsTheRightButtonUntilTheNextPress) {
  Open({"excel-budget"});
  ASSERT_EQ(Tree().selected(), nullptr);
  Reveal(kModBudget);

  Tree().UserRightClickEmpty();
  EXPECT_EQ(editor.PopupsShown(), 0);

  switch (GetParam()) {
    case Between::kNoPress:
      Tree().Nodes()->Item(kModBudget)->SetSelected(true);
      break;
    case Between::kPressOnTheTree:
      Click(kModBudget);
      break;
    case Between::kPressOnTheDocument:
      Tree().Nodes()->Item(kModBudget)->SetSelected(true);
      Site().UserMouseDown(host::vbLeftButton);
      break;
  }
  Doc().contextMenu().tvProject_Click();

  EXPECT_EQ(editor.PopupsShown(), GetParam() == Between::kNoPress ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, NoSelectionTest,
                         ::testing::Values(Between::kNoPress, Between::kPressOnTheTree,
                                           Between::kPressOnTheDocument),
                         [](const auto& tp) {
                           switch (tp.param) {
                             case Between::kNoPress:
                               return "NoPress";
                             case Between::kPressOnTheTree:
                               return "APressOnTheTree";
                             case Between::kPressOnTheDocument:
                               return "APressOnTheDocument";
                           }
                           return "";
                         });

// The add-in connected again in the same editor session finds its bar: the bar is emptied and
// built again for the new document, whose tree the items then act on.
TEST_F(ContextMenuTest, ReconnectingBuildsTheItemsAgainForTheNewDocument) {
  Open({"excel-budget"});
  const Ref<addin::docTrevlin> first = RefCast<addin::docTrevlin>(Global().gExplorer);
  editor.Disconnect("Trevlin.Connect");
  ASSERT_TRUE(editor.Connect("Trevlin.Connect"));
  WatcherTick();
  addin::docTrevlin& second = *RefCast<addin::docTrevlin>(Global().gExplorer);
  ASSERT_NE(first.get(), &second);

  int32_t bars = 0;
  for (const auto& bar : editor.model().commandBars().list()) bars += bar->name() == "TrevlinPopUp";
  EXPECT_EQ(bars, 1);
  EXPECT_EQ(second.menu().mnuPopUp.get(), static_cast<host::CommandBar*>(&Popup()));
  EXPECT_EQ(Captions(Popup()).size(), 9u);
  EXPECT_EQ(Captions(*Item({"I&nsert"}).menu()).size(), 3u);
  for (const BuiltItem& item : BuiltMenu()) {
    SCOPED_TRACE(PathText(item.path));
    sim::SimCommandBarControl* control = Find(Popup(), item.path);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->face(), item.face);
    if (item.sink != nullptr) ExpectConnected(second, item, *control);
  }
  EXPECT_TRUE(Boxes().empty());

  const auto site =
      RefCast<sim::SimDocumentSite>(RefCast<sim::SimWindow>(Global().gToolWindow)->tool().site);
  // The watcher saw the active file before: the new document is built on demand.
  second.Initialize();
  sim::SimTreeView& tree = *site->tree_view();
  tree.UserExpand(kModulesFolder);
  tree.UserClick(kModBudget);
  tree.UserRightClick(kModBudget);
  ASSERT_TRUE(editor.OpenPopup());
  EXPECT_EQ(Popup().controls().list()[6]->caption(), "&Remove modBudget...");
  editor.ClickPopupItem({"View &Code"});
  ASSERT_TRUE(editor.ActiveWindow());
  EXPECT_EQ(editor.ActiveWindow()->component(), Component("BudgetTool", "modBudget").get());
  EXPECT_TRUE(editor.Failures().empty());
}

}  // namespace
}  // namespace trevlin::testing
