// The scripted user's queues and records.
#include "sim/user/scripted_user.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "host/system.h"

namespace trevlin::sim {

namespace {

bool FitsButtons(int32_t answer, int32_t style) {
  const std::vector<int32_t> buttons = host::MsgBoxButtons(style);
  return std::find(buttons.begin(), buttons.end(), answer) != buttons.end();
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace

void ScriptedUser::QueueAnswer(int32_t vbAnswer) {
  answers_.push_back(vbAnswer);
}

void ScriptedUser::QueueChoice(std::vector<std::string> files) {
  choices_.push_back(Choice{false, std::move(files)});
}

void ScriptedUser::QueueCancel() {
  choices_.push_back(Choice{true, {}});
}

void ScriptedUser::QueueHold(int64_t ms) {
  holds_.push_back(ms);
}

void ScriptedUser::Hold() {
  if (holds_.empty()) return;
  const int64_t ms = holds_.front();
  holds_.pop_front();
  if (modalLoop_) modalLoop_(ms);
}

void ScriptedUser::SetAskers(BoxAsker boxes, DialogAsker dialogs) {
  askBox_ = std::move(boxes);
  askDialog_ = std::move(dialogs);
}

int32_t ScriptedUser::AnswerBox(std::string prompt, int32_t style, std::string title) {
  Hold();
  int32_t answer = host::vbCancel;
  if (answers_.empty() && askBox_) {
    if (const std::optional<int32_t> asked = askBox_(BoxRecord{prompt, title, style, 0})) {
      answers_.push_back(*asked);
    }
  }
  if (answers_.empty()) {
    unanswered_.push_back("message box " + Quoted(title) + ": " + Quoted(prompt));
  } else if (!FitsButtons(answers_.front(), style)) {
    unanswered_.push_back("message box " + Quoted(title) + ": " + Quoted(prompt) + ": the answer " +
                          std::to_string(answers_.front()) + " is not one of its buttons (style " +
                          std::to_string(style) + ")");
    answers_.pop_front();
  } else {
    answer = answers_.front();
    answers_.pop_front();
  }
  boxes_.push_back(BoxRecord{std::move(prompt), std::move(title), style, answer});
  return answer;
}

void ScriptedUser::Acknowledge(std::string prompt, int32_t style, std::string title) {
  boxes_.push_back(BoxRecord{std::move(prompt), std::move(title), style, host::vbOK});
}

void ScriptedUser::OpenDialog(DialogRecord dialog) {
  dialogs_.push_back(std::move(dialog));
  Hold();
}

std::optional<std::vector<std::string>> ScriptedUser::NextChoice() {
  if (choices_.empty() && askDialog_) {
    if (std::optional<Choice> asked =
            askDialog_(dialogs_.empty() ? DialogRecord{} : dialogs_.back())) {
      choices_.push_back(std::move(*asked));
    }
  }
  if (choices_.empty()) {
    const DialogRecord dialog = dialogs_.empty() ? DialogRecord{} : dialogs_.back();
    unanswered_.push_back(std::string(dialog.save ? "save" : "open") + " dialog " +
                          Quoted(dialog.title));
    return std::nullopt;
  }
  Choice choice = std::move(choices_.front());
  choices_.pop_front();
  if (choice.cancel) return std::nullopt;
  return std::move(choice.files);
}

void ScriptedUser::CloseDialog(std::vector<std::string> files, bool confirmed) {
  if (dialogs_.empty()) return;
  dialogs_.back().files = std::move(files);
  dialogs_.back().confirmed = confirmed;
}

void ScriptedUser::Refuse(std::string what) {
  unanswered_.push_back(std::move(what));
}

}  // namespace trevlin::sim
