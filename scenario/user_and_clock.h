// The user at the add-in's message boxes and file dialogs, and the clock its timers run on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace trevlin::scenario {

struct ShownBox {
  std::string prompt, title;
  int32_t style = 0;   // the buttons and icon (vbYesNo | vbQuestion ...)
  int32_t answer = 0;  // the button the user took
};

struct ShownDialog {
  bool save = false;
  std::string title, initialDir, proposedName;
  std::vector<std::string> files;  // the full paths chosen; empty when cancelled
  bool confirmed = false;
};

// What a backend must give of the user and of time. The add-in shows its boxes and dialogs and
// runs its timers through its host's system services, so this part goes with the system the
// add-in is given: the simulated backend's scripted user and virtual clock, or a backend's own
// that answers real boxes and dialogs and drives real timers. It may pair with an EditorDriver
// of another make. Answers and choices are queued before the box or dialog asks; one that asks
// with nothing fitting queued is recorded in Unanswered() and cancelled.
class UserAndClock {
 public:
  virtual ~UserAndClock() = default;

  // The answer (vbOK, vbYes ...) to the next box that asks.
  virtual void QueueAnswer(int32_t answer) = 0;
  // The next dialog's files; a name without a folder is taken in the dialog's own folder.
  virtual void QueueChoice(std::vector<std::string> files) = 0;
  virtual void QueueCancel() = 0;
  // The next box, file dialog or popup menu stays up for ms of the add-in's time before the user
  // acts on it: the timers come due meanwhile, as a modal loop dispatches them.
  virtual void QueueHold(int64_t ms) = 0;

  // Every box and dialog shown, in order, with how each was answered.
  virtual std::vector<ShownBox> Boxes() = 0;
  virtual std::vector<ShownDialog> Dialogs() = 0;
  // Each box and dialog that found no fitting answer, described with its text, in order.
  virtual std::vector<std::string> Unanswered() = 0;
  // Answers and choices queued that nothing has asked for yet.
  virtual std::size_t PendingAnswers() = 0;
  virtual std::size_t PendingChoices() = 0;
  virtual std::size_t PendingHolds() = 0;

  // Lets ms milliseconds of the add-in's time pass: every timer tick due in the span fires at
  // its own time, in time order, timers due together in the order they were made. A handler's
  // RuntimeError goes to the caller.
  virtual void Wait(int64_t ms) = 0;
};

}  // namespace trevlin::scenario
