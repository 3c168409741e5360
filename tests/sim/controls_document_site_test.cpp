// Tests of the simulated document surface: its size and events, and the controls it makes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/controls/sim_document_site.h"
#include "sim/vba_names.h"
#include "tests/vba/files_fixture.h"

namespace trevlin::sim {
namespace {

using ::testing::ElementsAre;

class DocumentSiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::DocumentEvents events;
    events.Initialize = [this] { log.push_back("Initialize"); };
    events.Resize = [this] {
      log.push_back("Resize " + std::to_string(static_cast<int>(site.ScaleWidth())) + "x" +
                    std::to_string(static_cast<int>(site.ScaleHeight())));
    };
    events.Show = [this] { log.push_back("Show"); };
    events.Hide = [this] { log.push_back("Hide"); };
    events.Click = [this] { log.push_back("Click"); };
    events.MouseDown = [this](int32_t button, int32_t, float, float) {
      log.push_back("MouseDown " + std::to_string(button));
    };
    site.SetEvents(events);
  }

  FaultInjector faults;
  VirtualClock clock;
  WindowHandles handles;
  SimDocumentSite site{faults, clock, handles};
  std::vector<std::string> log;
};

TEST_F(DocumentSiteTest, EachControlIsMadeOnceWhenAskedFor) {
  EXPECT_TRUE(site.tree_view().IsNothing());
  EXPECT_TRUE(site.toolbar().IsNothing());
  EXPECT_TRUE(site.image_list().IsNothing());
  EXPECT_TRUE(site.timer().IsNothing());

  const Ref<host::TreeView> tree = site.CreateTreeView();
  EXPECT_TRUE(SameObject(site.CreateTreeView(), tree));
  EXPECT_TRUE(SameObject(site.tree_view(), tree));
  EXPECT_EQ(tree->Left(), 30);
  EXPECT_EQ(tree->Top(), 390);
  const Ref<host::Toolbar> toolbar = site.CreateToolbar();
  const Ref<host::ImageList> images = site.CreateImageList();
  const Ref<host::Timer> timer = site.CreateTimer();
  EXPECT_TRUE(SameObject(site.toolbar(), toolbar));
  EXPECT_TRUE(SameObject(site.image_list(), images));
  EXPECT_TRUE(SameObject(site.timer(), timer));
  EXPECT_TRUE(SameObject(site.CreateTimer(), timer));
}

TEST_F(DocumentSiteTest, TreeViewsOfTwoDocumentsHaveTheirOwnWindows) {
  SimDocumentSite second(faults, clock, handles);
  const host::WindowHandle first = site.CreateTreeView()->hWnd();
  EXPECT_NE(first, 0);
  EXPECT_NE(second.CreateTreeView()->hWnd(), first);
}

TEST_F(DocumentSiteTest, TheSizeChangesBeforeResizeIsRaised) {
  EXPECT_EQ(site.ScaleWidth(), 3600);
  EXPECT_EQ(site.ScaleHeight(), 4095);
  site.Resize(5000, 6000);
  EXPECT_THAT(log, ElementsAre("Resize 5000x6000"));
  EXPECT_EQ(RaisedBy([&] { site.Resize(-1, 10); }).number, err::kInvalidPropertyValue);
  EXPECT_EQ(site.ScaleWidth(), 5000);
}

TEST_F(DocumentSiteTest, TheDocumentsEventsReachItsHandlers) {
  site.RaiseInitialize();
  site.RaiseShow();
  site.UserClick();
  site.UserMouseDown(host::vbRightButton);
  site.RaiseHide();
  EXPECT_THAT(log,
              ElementsAre("Initialize", "Show", "MouseDown 1", "Click", "MouseDown 2", "Hide"));
}

TEST_F(DocumentSiteTest, TheTimerRunsOnTheSitesClock) {
  int ticks = 0;
  const Ref<host::Timer> timer = site.CreateTimer();
  timer->OnTimer([&] { ++ticks; });
  timer->SetInterval(100);
  clock.Advance(250);
  EXPECT_EQ(ticks, 2);
}

TEST_F(DocumentSiteTest, FaultsReachTheSurface) {
  faults.Arm("UserDocument", "ScaleWidth", err::kAutomation);
  EXPECT_EQ(RaisedBy([&] { site.ScaleWidth(); }).number, err::kAutomation);
  faults.Arm("UserDocument", "CreateTreeView", err::kCannotCreateObject);
  EXPECT_EQ(RaisedBy([&] { site.CreateTreeView(); }).number, err::kCannotCreateObject);
  EXPECT_TRUE(site.tree_view().IsNothing());
}

}  // namespace
}  // namespace trevlin::sim
