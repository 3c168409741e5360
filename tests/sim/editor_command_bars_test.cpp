// Tests of the simulated editor's command bars: the editor's own bars, captions and Ids, bars and
// controls that add-ins add, faces through the clipboard, popups, and the click events.
#include <gtest/gtest.h>

#include <stdexcept>

#include "sim/editor/editor_bars.h"
#include "tests/sim/editor_fixture.h"

namespace trevlin::sim {
namespace {

class CommandBarsTest : public EditorTest {
 protected:
  Ref<host::CommandBars> bars = vbe->CommandBars();
  Ref<SimProject> project = editor.NewProject("VBAProject");
};

TEST_F(CommandBarsTest, ThePathsTheAddinUsesLeadToTheEditorsCommands) {
  EXPECT_EQ(bars->Item("Menu Bar")->Controls()->Item("View")->Controls()->Item("Object")->Id(),
            control_id::kViewObject);
  EXPECT_EQ(bars->Item("menu bar")->Name(), "Menu Bar");
  EXPECT_EQ(bars->Item("View")->Controls()->Item("Properties Window")->Id(),
            control_id::kPropertiesWindow);
  EXPECT_EQ(bars->Item("File")->Controls()->Item("Print...")->Id(), control_id::kPrint);
  EXPECT_EQ(bars->Item("Add-Ins")->Controls()->Count(), 0);
  // A menu bar's menu and the bar of that name are one object.
  EXPECT_TRUE(SameObject(bars->Item("Menu Bar")->Controls()->Item("Insert")->Controls(),
                         bars->Item("Insert")->Controls()));
  EXPECT_EQ(RaisedNumber([&] { bars->Item("No Such Bar"); }), 5);
  EXPECT_EQ(RaisedNumber([&] { bars->Item("View")->Controls()->Item("&Object"); }), 5);
  EXPECT_EQ(RaisedNumber([&] { bars->Item("View")->Controls()->Item(0); }), 5);
}

TEST_F(CommandBarsTest, FindControlFindsEveryIdTheAddinUses) {
  const int32_t ids[] = {2558, 2553, 2578, 3039, 2579, 512, 4, 3038, 3040, 3041, 3042, 3044};
  for (int32_t id : ids) {
    SCOPED_TRACE(id);
    const Ref<host::CommandBarControl> control = bars->FindControl(id);
    ASSERT_FALSE(control.IsNothing());
    EXPECT_EQ(control->Id(), id);
    EXPECT_EQ(control->Type(), host::msoControlButton);
    editor.system().SetClipboard("");
    control->CopyFace();
    EXPECT_EQ(editor.system().Clipboard(), "face:" + std::to_string(id));
  }
  EXPECT_TRUE(bars->FindControl(99999).IsNothing());
}

TEST_F(CommandBarsTest, TheRemoveCaptionFollowsTheSelectedComponent) {
  const Ref<host::CommandBarControls> projectWindow = bars->Item("Project Window")->Controls();
  EXPECT_EQ(RaisedNumber([&] { projectWindow->Item("&Remove Module1..."); }), 5);
  const Ref<SimComponent> module = editor.AddComponent(project, host::vbext_ct_StdModule);
  editor.SelectComponent(module);
  const Ref<host::CommandBarControl> remove = projectWindow->Item("&Remove Module1...");
  EXPECT_TRUE(remove->Enabled());
  editor.RenameComponent(module, "Tools");
  EXPECT_EQ(remove->Caption(), "&Remove Tools...");
  EXPECT_EQ(bars->Item("Tools")->Controls()->Item(1)->Caption(), "VBAProject Properties...");
  // A document cannot be removed.
  editor.SelectComponent(editor.AddComponent(project, host::vbext_ct_Document, "Sheet1"));
  EXPECT_EQ(remove->Caption(), "&Remove Sheet1...");
  EXPECT_FALSE(remove->Enabled());
}

TEST_F(CommandBarsTest, AddedBarsAndControlsKeepTheirProperties) {
  const Ref<host::CommandBar> popup = bars->Add("TrevlinPopUp", host::msoBarPopup, {}, true);
  EXPECT_TRUE(SameObject(bars->Item("TrevlinPopUp"), popup));
  EXPECT_EQ(RaisedNumber([&] { bars->Add("trevlinpopup", host::msoBarPopup, {}, true); }), 5);
  EXPECT_EQ(RaisedNumber([&] { bars->Add("Other", 7, {}, true); }), 5);

  const Ref<host::CommandBarControl> button = popup->Controls()->Add(host::msoControlButton);
  EXPECT_EQ(button->Id(), 1);
  button->SetCaption("View O&bject");
  button->SetTag("View O&bject");
  button->SetBeginGroup(true);
  button->SetStyle(host::msoButtonIconAndCaption);
  button->SetEnabled(false);
  button->SetVisible(false);
  EXPECT_EQ(button->Caption(), "View O&bject");
  EXPECT_EQ(button->Tag(), "View O&bject");
  EXPECT_TRUE(button->BeginGroup());
  EXPECT_EQ(button->Style(), host::msoButtonIconAndCaption);
  EXPECT_FALSE(button->Enabled());
  EXPECT_FALSE(button->Visible());
  EXPECT_EQ(RaisedNumber([&] { button->Controls(); }), 438);

  const Ref<host::CommandBarControl> submenu = popup->Controls()->Add(host::msoControlPopup);
  submenu->SetCaption("I&nsert");
  submenu->Controls()->Add(host::msoControlButton)->SetCaption("&Module");
  EXPECT_EQ(popup->Controls()->Item("I&nsert")->Controls()->Item(1)->Caption(), "&Module");
  EXPECT_EQ(RaisedNumber([&] { submenu->Style(); }), 438);
  EXPECT_EQ(RaisedNumber([&] { popup->Controls()->Add(2); }), 5);
  EXPECT_EQ(popup->Controls()->Count(), 2);
}

TEST_F(CommandBarsTest, AFaceTravelsThroughTheClipboard) {
  const Ref<host::CommandBarControl> button =
      bars->Item("Add-Ins")->Controls()->Add(host::msoControlButton);
  EXPECT_EQ(RaisedNumber([&] { button->CopyFace(); }), err::kUnspecified);
  editor.system().SetClipboard("some text");
  EXPECT_EQ(RaisedNumber([&] { button->PasteFace(); }), err::kUnspecified);
  bars->FindControl(control_id::kInsertModule)->CopyFace();
  button->PasteFace();
  editor.system().SetClipboard("");
  button->CopyFace();
  EXPECT_EQ(editor.system().Clipboard(), "face:3039");
}

TEST_F(CommandBarsTest, ADeletedControlLeavesItsBarAndRaises) {
  const Ref<host::CommandBarControls> addIns = bars->Item("Add-Ins")->Controls();
  const Ref<host::CommandBarControl> popup = addIns->Add(host::msoControlPopup);
  const Ref<host::CommandBarControl> inner = popup->Controls()->Add(host::msoControlButton);
  popup->Delete();
  EXPECT_EQ(addIns->Count(), 0);
  EXPECT_EQ(RaisedNumber([&] { popup->Caption(); }), err::kUnspecified);
  EXPECT_EQ(RaisedNumber([&] { inner->Caption(); }), err::kUnspecified);
  EXPECT_EQ(RaisedNumber([&] { vbe->Events()->CommandBarEvents(inner); }), err::kUnspecified);
}

TEST_F(CommandBarsTest, ShowPopupRecordsTheBarAndItsItemsCanBePicked) {
  EXPECT_EQ(RaisedNumber([&] { bars->Item("Menu Bar")->ShowPopup(); }), 5);
  const Ref<host::CommandBar> popup = bars->Add("Context", host::msoBarPopup, {}, true);
  const Ref<host::CommandBarControl> submenu = popup->Controls()->Add(host::msoControlPopup);
  submenu->SetCaption("I&nsert");
  const Ref<host::CommandBarControl> item = submenu->Controls()->Add(host::msoControlButton);
  item->SetCaption("&Module");
  int clicks = 0;
  const Ref<host::CommandBarEvents> events = vbe->Events()->CommandBarEvents(item);
  events->OnClick([&](const Ref<host::CommandBarControl>& control, bool&, bool&) {
    EXPECT_TRUE(SameObject(control, item));
    ++clicks;
  });

  EXPECT_EQ(RaisedNumber([&] { editor.ClickPopupItem({"I&nsert", "&Module"}); }), 5);
  popup->ShowPopup();
  EXPECT_TRUE(SameObject(editor.OpenPopup(), popup));
  EXPECT_EQ(editor.PopupsShown(), 1);
  EXPECT_EQ(RaisedNumber([&] { editor.ClickPopupItem({"I&nsert", "&Class"}); }), 5);
  editor.ClickPopupItem({"I&nsert", "&Module"});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(editor.OpenPopup().IsNothing());
}

TEST_F(CommandBarsTest, ClickGoesToEverySinkInConnectionOrderAndCancelDefaultSkipsTheCommand) {
  editor.SelectComponent(editor.AddComponent(project, host::vbext_ct_StdModule));
  const Ref<host::CommandBarControl> viewCode = bars->FindControl(control_id::kViewCode);
  std::vector<std::string> order;
  const Ref<host::CommandBarEvents> first = vbe->Events()->CommandBarEvents(viewCode);
  const Ref<host::CommandBarEvents> second = vbe->Events()->CommandBarEvents(viewCode);
  second->OnClick([&](const Ref<host::CommandBarControl>&, bool& handled, bool&) {
    order.push_back(handled ? "second after handled" : "second");
  });
  first->OnClick([&](const Ref<host::CommandBarControl>&, bool& handled, bool& cancel) {
    order.push_back("first");
    handled = true;
    cancel = true;
  });

  viewCode->Execute();
  EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
  EXPECT_TRUE(editor.CommandLog().empty());

  // Disconnected, the first hears nothing and the command runs.
  first->OnClick(nullptr);
  order.clear();
  editor.UserClick(RefCast<SimCommandBarControl>(viewCode));
  EXPECT_EQ(order, (std::vector<std::string>{"second"}));
  EXPECT_EQ(editor.CommandLog(), (std::vector<std::string>{"View Code: Module1"}));
}

TEST_F(CommandBarsTest, AFailingSinkIsRecordedAndTheOthersStillHear) {
  const Ref<host::CommandBarControl> button =
      bars->Item("Add-Ins")->Controls()->Add(host::msoControlButton);
  button->SetCaption("Qel Trevlin");
  bool heard = false;
  const Ref<host::CommandBarEvents> failing = vbe->Events()->CommandBarEvents(button);
  failing->OnClick(
      [](const Ref<host::CommandBarControl>&, bool&, bool&) { Raise(err::kObjectNotSet); });
  const Ref<host::CommandBarEvents> throwing = vbe->Events()->CommandBarEvents(button);
  throwing->OnClick([](const Ref<host::CommandBarControl>&, bool&, bool&) {
    throw std::logic_error("not a runtime error");
  });
  const Ref<host::CommandBarEvents> other = vbe->Events()->CommandBarEvents(button);
  other->OnClick([&](const Ref<host::CommandBarControl>&, bool&, bool&) { heard = true; });

  button->Execute();
  EXPECT_TRUE(heard);
  ASSERT_EQ(editor.Failures().size(), 2u);
  EXPECT_EQ(editor.Failures()[0].error.number, 91);
  EXPECT_EQ(editor.Failures()[0].where, "Click of Qel Trevlin");
  EXPECT_EQ(editor.Failures()[1].error.description, "not a runtime error");
}

TEST_F(CommandBarsTest, DisabledHiddenAndReleasedControlsHearNothing) {
  const Ref<host::CommandBarControl> button =
      bars->Item("Add-Ins")->Controls()->Add(host::msoControlButton);
  int clicks = 0;
  Ref<host::CommandBarEvents> events = vbe->Events()->CommandBarEvents(button);
  events->OnClick([&](const Ref<host::CommandBarControl>&, bool&, bool&) { ++clicks; });
  const Ref<SimCommandBarControl> own = RefCast<SimCommandBarControl>(button);

  button->SetVisible(false);
  editor.UserClick(own);  // the user cannot click what is not shown
  button->Execute();      // a program can
  EXPECT_EQ(clicks, 1);
  button->SetEnabled(false);
  button->Execute();
  EXPECT_EQ(clicks, 1);
  button->SetEnabled(true);
  events = nullptr;  // nobody holds the event source any more
  button->Execute();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace trevlin::sim
