// Tests of the scripted user: queued answers to boxes, the record of every box, and what is
// recorded as unanswered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/system.h"
#include "sim/clock/virtual_clock.h"
#include "sim/system/sim_system.h"
#include "sim/user/scripted_user.h"

namespace trevlin::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class UserTest : public ::testing::Test {
 protected:
  FaultInjector faults;
  VirtualClock clock;
  ScriptedUser user;
  SimSystem system{faults, clock, user};
};

TEST_F(UserTest, BoxesTakeTheQueuedAnswersInOrderAndAreRecorded) {
  user.QueueAnswer(host::vbYes);
  user.QueueAnswer(host::vbOK);
  EXPECT_EQ(system.MsgBox("Remove Module1?", host::vbYesNo | host::vbQuestion, "Trevlin"),
            host::vbYes);
  EXPECT_EQ(system.MsgBox("Done", host::vbOKOnly, "Export"), host::vbOK);
  ASSERT_EQ(user.boxes().size(), 2u);
  EXPECT_EQ(user.boxes()[0].prompt, "Remove Module1?");
  EXPECT_EQ(user.boxes()[0].title, "Trevlin");
  EXPECT_EQ(user.boxes()[0].style, host::vbYesNo | host::vbQuestion);
  EXPECT_EQ(user.boxes()[0].answer, host::vbYes);
  EXPECT_EQ(user.boxes()[1].title, "Export");
  EXPECT_THAT(user.Unanswered(), IsEmpty());
  EXPECT_EQ(user.pendingAnswers(), 0u);
}

TEST_F(UserTest, AnEmptyTitleShowsTheDefaultTitle) {
  user.QueueAnswer(host::vbOK);
  user.QueueAnswer(host::vbOK);
  system.MsgBox("a", host::vbOKOnly, "");
  system.SetDefaultTitle("Microsoft Visual Basic for Applications");
  system.MsgBox("b", host::vbOKOnly, "");
  EXPECT_EQ(user.boxes()[0].title, "Trevlin");
  EXPECT_EQ(user.boxes()[1].title, "Microsoft Visual Basic for Applications");
}

TEST_F(UserTest, ABoxWithoutAnAnswerIsRecordedAsUnansweredAndCancelled) {
  EXPECT_EQ(system.MsgBox("Replace the file?", host::vbYesNoCancel, "Trevlin"), host::vbCancel);
  ASSERT_EQ(user.Unanswered().size(), 1u);
  EXPECT_THAT(user.Unanswered()[0], HasSubstr("Replace the file?"));
  EXPECT_EQ(user.boxes().back().answer, host::vbCancel);
}

TEST_F(UserTest, AnAnswerThatIsNotOneOfTheButtonsIsUsedUpAndReported) {
  user.QueueAnswer(host::vbYes);
  user.QueueAnswer(host::vbOK);
  EXPECT_EQ(system.MsgBox("Error 91", host::vbOKOnly | host::vbExclamation, ""), host::vbCancel);
  EXPECT_EQ(system.MsgBox("Next", host::vbOKCancel, ""), host::vbOK);
  ASSERT_EQ(user.Unanswered().size(), 1u);
  EXPECT_THAT(user.Unanswered()[0], HasSubstr("is not one of its buttons"));
}

TEST_F(UserTest, AnswersLeftOverAreCounted) {
  user.QueueAnswer(host::vbNo);
  user.QueueChoice({"a.bas"});
  user.QueueCancel();
  EXPECT_EQ(user.pendingAnswers(), 1u);
  EXPECT_EQ(user.pendingChoices(), 2u);
}

TEST_F(UserTest, AFaultOnMsgBoxShowsNoBox) {
  faults.Arm("System", "MsgBox", err::kAutomation);
  EXPECT_THROW(system.MsgBox("x", host::vbOKOnly, ""), RuntimeError);
  EXPECT_THAT(user.boxes(), IsEmpty());
}

}  // namespace
}  // namespace trevlin::sim
