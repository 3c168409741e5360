// Tests of the scripted user's askers: someone at the screen answers a box or dialog that found
// nothing queued, and what the queue holds still comes first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/system.h"
#include "sim/user/scripted_user.h"

namespace trevlin::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class UserAskersTest : public ::testing::Test {
 protected:
  UserAskersTest() {
    user.SetAskers(
        [this](const ScriptedUser::BoxRecord& box) {
          asked.push_back(box.title + ": " + box.prompt + " style " + std::to_string(box.style));
          return boxAnswer;
        },
        [this](const ScriptedUser::DialogRecord& dialog) {
          asked.push_back("dialog " + dialog.title);
          return dialogAnswer;
        });
  }

  ScriptedUser user;
  std::optional<int32_t> boxAnswer;
  std::optional<ScriptedUser::Choice> dialogAnswer;
  std::vector<std::string> asked;
};

TEST_F(UserAskersTest, ABoxWithNothingQueuedTakesTheAskersAnswer) {
  boxAnswer = host::vbNo;
  EXPECT_EQ(user.AnswerBox("Remove Pause?", host::vbYesNo, "Trevlin"), host::vbNo);
  EXPECT_THAT(asked, ElementsAre("Trevlin: Remove Pause? style 4"));
  EXPECT_EQ(user.boxes().back().answer, host::vbNo);
  EXPECT_THAT(user.Unanswered(), IsEmpty());

  // A queued answer is taken without asking.
  user.QueueAnswer(host::vbYes);
  EXPECT_EQ(user.AnswerBox("Again?", host::vbYesNo, "Trevlin"), host::vbYes);
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(UserAskersTest, NoAnswerOrOneThatIsNoButtonLeavesTheBoxUnanswered) {
  EXPECT_EQ(user.AnswerBox("First?", host::vbYesNo, "T"), host::vbCancel);
  boxAnswer = host::vbOK;
  EXPECT_EQ(user.AnswerBox("Second?", host::vbYesNo, "T"), host::vbCancel);
  ASSERT_EQ(user.Unanswered().size(), 2u);
  EXPECT_THAT(user.Unanswered()[0], HasSubstr("\"First?\""));
  EXPECT_THAT(user.Unanswered()[1], HasSubstr("is not one of its buttons"));
  EXPECT_EQ(user.pendingAnswers(), 0u);
}

TEST_F(UserAskersTest, ADialogWithNothingQueuedTakesTheAskersChoiceOrCancel) {
  ScriptedUser::DialogRecord dialog;
  dialog.title = "Import File";
  user.OpenDialog(dialog);
  dialogAnswer = ScriptedUser::Choice{false, {"Module1.bas"}};
  EXPECT_EQ(user.NextChoice(), std::vector<std::string>{"Module1.bas"});
  dialogAnswer = ScriptedUser::Choice{true, {}};
  EXPECT_EQ(user.NextChoice(), std::nullopt);
  EXPECT_THAT(user.Unanswered(), IsEmpty());
  dialogAnswer.reset();
  EXPECT_EQ(user.NextChoice(), std::nullopt);
  EXPECT_THAT(user.Unanswered(), ElementsAre("open dialog \"Import File\""));
  EXPECT_THAT(asked, ElementsAre("dialog Import File", "dialog Import File", "dialog Import File"));
}

TEST(MsgBoxButtons, EachStyleHasItsButtonsInOrder) {
  EXPECT_THAT(host::MsgBoxButtons(host::vbOKOnly | host::vbExclamation), ElementsAre(1));
  EXPECT_THAT(host::MsgBoxButtons(host::vbOKCancel), ElementsAre(1, 2));
  EXPECT_THAT(host::MsgBoxButtons(2), ElementsAre(3, 4, 5));
  EXPECT_THAT(host::MsgBoxButtons(host::vbYesNoCancel | host::vbQuestion), ElementsAre(6, 7, 2));
  EXPECT_THAT(host::MsgBoxButtons(host::vbYesNo), ElementsAre(6, 7));
  EXPECT_THAT(host::MsgBoxButtons(5), ElementsAre(4, 2));
  EXPECT_THAT(host::MsgBoxButtons(6), IsEmpty());
}

}  // namespace
}  // namespace trevlin::sim
