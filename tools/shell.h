// trevlin shell's session: scenario commands typed at a prompt, one at a time, against one
// simulated editor with the add-in, with what each command changed shown after it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "scenario/scenario_runner.h"
#include "sim/editor/editor.h"
#include "tools/line_reader.h"

namespace trevlin::tools {

struct ShellOptions {
  // Error numbers with the messages, as scenario reports give them.
  bool verbose = false;
  // Whether the add-in's virtual clock follows this clock between commands, as the editor's
  // timers run while the user types. Nothing keeps exact virtual time: only wait advances it.
  std::optional<std::function<std::chrono::steady_clock::time_point()>> wallClock;
};

class Shell {
 public:
  // Relative paths are taken from the current directory, which is also the editor's: exports
  // and whatever the add-in writes without a folder land there. Raises 75 when the session's
  // temporary folder ($TMP) cannot be made.
  Shell(LineReader& reader, std::ostream& out, std::ostream& err, ShellOptions options = {});
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Opens the folders as projects, starts the editor, lets the watcher build the tree and shows
  // it (without folders the editor waits for start), then runs the lines read until quit or the
  // end of the input. After each command: what it printed, its failure on err, the boxes,
  // dialogs and context menu it showed, and the tree when it changed. At a terminal a banner
  // and prompts come first; from a pipe neither, and each failure names its line. Returns
  // kExitOk, or kExitFailed when a folder, file or command failed.
  int Run(std::span<const std::string> dirs);

  // Tab's candidates for the word before the cursor.
  Completion Complete(std::string_view lineBeforeCursor);

 private:
  // False for quit.
  bool RunLine(const std::string& line);
  void RunCommand(scenario::ScenarioCommand command);
  // The virtual clock catches up with the wall clock (at most a few seconds at a time).
  void FollowWallClock();
  void ShowChanges();
  void ShowWhatHappened();
  void Failed(const scenario::ScenarioFailure& failure);
  // The streams, once the line being edited has been cleared for what is written.
  std::ostream& Out();
  std::ostream& Err();

  LineReader& reader_;
  std::ostream& out_;
  std::ostream& err_;
  ShellOptions options_;
  // The session's simulated editor, set while the session makes its backend: the prompt answers
  // its boxes and dialogs, and it shows the context menu and the tree as the editor has them.
  sim::Editor* editor_ = nullptr;
  std::unique_ptr<scenario::ScenarioSession> session_;
  bool failed_ = false;
  int32_t lines_ = 0;
  std::vector<std::string> history_;
  std::chrono::steady_clock::time_point followed_;
  const std::function<void()>* makeRoom_ = nullptr;  // while idle work runs
  // What was shown last, so each command shows only what it changed.
  std::string tree_;
  std::size_t boxes_ = 0, dialogs_ = 0, failures_ = 0, commandsSeen_ = 0;
  std::string where_;  // the window and line the editor showed
  std::optional<bool> toolWindowVisible_;
  bool reporting_ = false;  // once the session has started
  int32_t popups_ = 0;
  // The boxes and dialogs the prompt asked about, by their place in the user's record.
  std::set<std::size_t> askedBoxes_, askedDialogs_;
};

}  // namespace trevlin::tools
