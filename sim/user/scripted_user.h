// The scripted user of the simulated editor: answers queued for message boxes and file dialogs,
// and a record of every box and dialog shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trevlin::sim {

class ScriptedUser {
 public:
  struct BoxRecord {
    std::string prompt, title;
    int32_t style = 0;
    int32_t answer = 0;
  };
  struct DialogRecord {
    bool save = false;
    std::string title, filter, initialDir, proposedName, defExt;
    int32_t flags = 0;
    // What the dialog returned: the full paths chosen, empty when cancelled.
    std::vector<std::string> files;
    bool confirmed = false;
  };
  // The user's doing at a dialog: a cancel, or the files chosen.
  struct Choice {
    bool cancel = false;
    std::vector<std::string> files;
  };
  // Someone at the screen, asked when nothing is queued (an interactive session): the answer,
  // or nothing, which leaves the box or dialog unanswered as without them. The box comes with
  // answer 0.
  using BoxAsker = std::function<std::optional<int32_t>(const BoxRecord& box)>;
  using DialogAsker = std::function<std::optional<Choice>(const DialogRecord& dialog)>;
  // What runs while a box, dialog or popup menu stays up: the modal loop of the system, which
  // goes on dispatching timers (the editor lets its clock run for that long).
  using ModalLoop = std::function<void(int64_t ms)>;

  // The answer (vbOK, vbYes ...) to the next box that asks.
  void QueueAnswer(int32_t vbAnswer);
  // The next dialog's choice: one file, or several for a dialog that allows them. A name without
  // a folder is taken in the dialog's initial folder, or the current directory without one.
  void QueueChoice(std::vector<std::string> files);
  void QueueCancel();
  // The next box, file dialog or popup menu stays up for ms before the user acts on it.
  void QueueHold(int64_t ms);
  // Empty functions ask nobody.
  void SetAskers(BoxAsker boxes, DialogAsker dialogs);
  void SetModalLoop(ModalLoop loop) { modalLoop_ = std::move(loop); }
  // A box, dialog or popup menu has come up: a queued hold is used up here, running the modal
  // loop for its span. Throws what the loop throws.
  void Hold();

  // A box asks (after a queued hold): the next queued answer, else the asker's. With none, or one
  // that is not among the box's buttons, the box is recorded as unanswered and answered vbCancel.
  // Throws only what the asker throws.
  int32_t AnswerBox(std::string prompt, int32_t style, std::string title);
  // A box of the dialog itself (a file that does not exist): recorded, answered OK without an
  // answer from the queue, since such a box has only that button.
  void Acknowledge(std::string prompt, int32_t style, std::string title);

  // A dialog opens (and stays up for a queued hold): it is recorded and stays the one that
  // NextChoice answers until the next.
  void OpenDialog(DialogRecord dialog);
  // The user's next choice at the open dialog, else the asker's; nothing for a cancel. With
  // neither the dialog is recorded as unanswered and cancelled.
  std::optional<std::vector<std::string>> NextChoice();
  // The open dialog's outcome.
  void CloseDialog(std::vector<std::string> files, bool confirmed);
  // Something the script asked that no user could do (a choice of files from two folders).
  void Refuse(std::string what);

  const std::vector<BoxRecord>& boxes() const { return boxes_; }
  const std::vector<DialogRecord>& dialogs() const { return dialogs_; }
  // Each box and dialog that found no fitting answer, with its text; the scenario fails on any.
  std::vector<std::string> Unanswered() const { return unanswered_; }
  // Answers and choices queued and never asked for.
  std::size_t pendingAnswers() const { return answers_.size(); }
  std::size_t pendingChoices() const { return choices_.size(); }
  std::size_t pendingHolds() const { return holds_.size(); }

 private:
  std::deque<int32_t> answers_;
  std::deque<Choice> choices_;
  std::deque<int64_t> holds_;
  ModalLoop modalLoop_;
  BoxAsker askBox_;
  DialogAsker askDialog_;
  std::vector<BoxRecord> boxes_;
  std::vector<DialogRecord> dialogs_;
  std::vector<std::string> unanswered_;
};

}  // namespace trevlin::sim
