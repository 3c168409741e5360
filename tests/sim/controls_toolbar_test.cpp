// Tests of the simulated toolbar, its buttons and the image list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/controls/sim_image_list.h"
#include "sim/controls/sim_toolbar.h"
#include "sim/vba_names.h"
#include "tests/vba/files_fixture.h"

namespace trevlin::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToolbarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    images->Add("Code");
    images->Add("Object");
    toolbar.SetImageList(images);
    toolbar.AddButton("View Code", "Code", "View Code");
    toolbar.AddButton("View Object", "object", "View Object");
    toolbar.OnButtonClick(
        [this](const Ref<host::ToolbarButton>& button) { clicks.push_back(button->Key()); });
  }

  FaultInjector faults;
  Ref<SimImageList> images = MakeRef<SimImageList>(faults);
  SimToolbar toolbar{faults};
  std::vector<std::string> clicks;
};

TEST_F(ToolbarTest, AClickOnAnEnabledButtonRaisesButtonClickWithIt) {
  toolbar.UserClickButton("view object");
  EXPECT_THAT(clicks, ElementsAre("View Object"));
}

TEST_F(ToolbarTest, ADisabledButtonDoesNothing) {
  toolbar.Buttons("View Code")->SetEnabled(false);
  toolbar.UserClickButton("View Code");
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(toolbar.Render(), "View Code (disabled)\nView Object\n");
}

// The keys' and images' rules are the controls' contract; here what a refusal leaves behind.
TEST_F(ToolbarTest, ARefusedButtonLeavesNoTraceAndAMissingOneCannotBeClicked) {
  EXPECT_EQ(RaisedBy([&] { toolbar.AddButton("view code", "Code", ""); }).number,
            err::kKeyNotUnique);
  EXPECT_EQ(RaisedBy([&] { toolbar.AddButton("Add Procedure", "Missing", ""); }).number,
            err::kElementNotFound);
  EXPECT_EQ(RaisedBy([&] { toolbar.UserClickButton("Add Procedure"); }).number,
            err::kElementNotFound);
  EXPECT_EQ(toolbar.buttons().size(), 2u);
  EXPECT_EQ(toolbar.Find("View Object")->image(), "object") << "the image key as given";
}

TEST_F(ToolbarTest, AHandlersErrorReachesTheCaller) {
  toolbar.OnButtonClick([](const Ref<host::ToolbarButton>&) { Raise(err::kObjectNotSet); });
  EXPECT_EQ(RaisedBy([&] { toolbar.UserClickButton("View Code"); }).number, err::kObjectNotSet);
}

TEST_F(ToolbarTest, FaultsReachButtonsAndTheImageList) {
  faults.Arm("Button", "Enabled", err::kAutomation);
  EXPECT_EQ(RaisedBy([&] { toolbar.Buttons("View Code")->SetEnabled(false); }).number,
            err::kAutomation);
  EXPECT_TRUE(toolbar.Find("View Code")->enabled());
  faults.Arm("ImageList", "Add", err::kAutomation);
  EXPECT_EQ(RaisedBy([&] { images->Add("Project"); }).number, err::kAutomation);
  EXPECT_EQ(images->Count(), 2);
}

// What the tree view and the toolbar check their image keys against.
TEST(ImageListTest, ContainsFindsAKeyWithoutRegardToCaseButNeverTheEmptyOne) {
  FaultInjector faults;
  SimImageList images(faults);
  images.Add("FolderOpen");
  images.Add("");
  EXPECT_TRUE(images.Contains("FOLDEROPEN"));
  EXPECT_FALSE(images.Contains("Folder"));
  EXPECT_FALSE(images.Contains(""));
}

}  // namespace
}  // namespace trevlin::sim
