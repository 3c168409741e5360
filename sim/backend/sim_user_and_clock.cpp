// The user-and-clock members, passed to the scripted user and the virtual clock.
#include "sim/backend/sim_user_and_clock.h"

#include "sim/clock/virtual_clock.h"

namespace trevlin::sim {

scenario::ShownBox ShownBoxOf(const ScriptedUser::BoxRecord& box) {
  return {box.prompt, box.title, box.style, box.answer};
}

scenario::ShownDialog ShownDialogOf(const ScriptedUser::DialogRecord& dialog) {
  return {dialog.save,         dialog.title, dialog.initialDir,
          dialog.proposedName, dialog.files, dialog.confirmed};
}

void SimUserAndClock::QueueAnswer(int32_t answer) {
  user_.QueueAnswer(answer);
}

void SimUserAndClock::QueueChoice(std::vector<std::string> files) {
  user_.QueueChoice(std::move(files));
}

void SimUserAndClock::QueueCancel() {
  user_.QueueCancel();
}

void SimUserAndClock::QueueHold(int64_t ms) {
  user_.QueueHold(ms);
}

std::vector<scenario::ShownBox> SimUserAndClock::Boxes() {
  std::vector<scenario::ShownBox> boxes;
  for (const ScriptedUser::BoxRecord& box : user_.boxes()) boxes.push_back(ShownBoxOf(box));
  return boxes;
}

std::vector<scenario::ShownDialog> SimUserAndClock::Dialogs() {
  std::vector<scenario::ShownDialog> dialogs;
  for (const ScriptedUser::DialogRecord& dialog : user_.dialogs()) {
    dialogs.push_back(ShownDialogOf(dialog));
  }
  return dialogs;
}

std::vector<std::string> SimUserAndClock::Unanswered() {
  return user_.Unanswered();
}

std::size_t SimUserAndClock::PendingAnswers() {
  return user_.pendingAnswers();
}

std::size_t SimUserAndClock::PendingChoices() {
  return user_.pendingChoices();
}

std::size_t SimUserAndClock::PendingHolds() {
  return user_.pendingHolds();
}

void SimUserAndClock::Wait(int64_t ms) {
  clock_.Advance(ms);
}

}  // namespace trevlin::sim
