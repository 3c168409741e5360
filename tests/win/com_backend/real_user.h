// The scenario's user at the real message boxes and file dialogs of the thread: each one found
// as it opens, read (a box's text, title, buttons and icon; a dialog's title and folder), answered
// from the simulated editor's scripted user, whose queue and records the scenario reads, and its
// button pressed; a file dialog gets the chosen names typed into its file name field.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/user/scripted_user.h"
#include "win/windows_api.h"

namespace trevlin::testing {

class RealUser {
 public:
  explicit RealUser(sim::ScriptedUser& user);
  ~RealUser();
  RealUser(const RealUser&) = delete;
  RealUser& operator=(const RealUser&) = delete;

  // A box's style as the language spells it (buttons | icon | default button), read from the
  // real box: what MsgBox was given, less the bits that change nothing a user sees.
  static int32_t StyleOf(HWND box);

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
  void Activated(HWND window);
  void Destroyed(HWND window);
  void AnswerBox(HWND box);
  void AnswerDialog(HWND dialog);

  sim::ScriptedUser& user_;
  HHOOK hook_ = nullptr;
  std::vector<HWND> answered_;  // boxes answered, which activate again when they get the focus back
  struct OpenDialog {
    HWND window = nullptr;
    std::vector<std::string> typed;  // the files typed last; empty while none
    bool refused = false;            // its own box turned them down: it takes the next choice
  };
  std::vector<OpenDialog> dialogs_;
};

}  // namespace trevlin::testing
