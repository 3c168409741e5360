// The scenario's user and clock over the simulated editor's scripted user and virtual clock.
#pragma once

#include "scenario/user_and_clock.h"
#include "sim/user/scripted_user.h"

namespace trevlin::sim {

class VirtualClock;

// The scripted user's records as the scenario reads them.
scenario::ShownBox ShownBoxOf(const ScriptedUser::BoxRecord& box);
scenario::ShownDialog ShownDialogOf(const ScriptedUser::DialogRecord& dialog);

// The simulated system serves the add-in's boxes, dialogs and timers from these two, so the
// scenario queues and reads here what the add-in meets there.
class SimUserAndClock : public scenario::UserAndClock {
 public:
  SimUserAndClock(ScriptedUser& user, VirtualClock& clock) : user_(user), clock_(clock) {}

  void QueueAnswer(int32_t answer) override;
  void QueueChoice(std::vector<std::string> files) override;
  void QueueCancel() override;
  void QueueHold(int64_t ms) override;

  std::vector<scenario::ShownBox> Boxes() override;
  std::vector<scenario::ShownDialog> Dialogs() override;
  std::vector<std::string> Unanswered() override;
  std::size_t PendingAnswers() override;
  std::size_t PendingChoices() override;
  std::size_t PendingHolds() override;

  void Wait(int64_t ms) override;

 private:
  ScriptedUser& user_;
  VirtualClock& clock_;
};

}  // namespace trevlin::sim
