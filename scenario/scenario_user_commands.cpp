// Scenario commands of the user at the tool window and at boxes and dialogs: click, right-click,
// dblclick, key, expand, collapse, popup, toolbar, answer, choose, choose-cancel, hold.
#include <array>
#include <string>
#include <vector>

#include "scenario/node_reference.h"
#include "scenario/scenario_args.h"
#include "scenario/scenario_commands.h"

namespace trevlin::scenario {

namespace {

using Context = ScenarioContext;
using Command = ScenarioCommand;

std::string Node(Context& c, const std::string& reference) {
  return ResolveNodeReference(c.toolWindow, reference);
}

void Click(Context& c, const Command& command) {
  c.toolWindow.Click(Node(c, command.args[0]));
}

void RightClick(Context& c, const Command& command) {
  c.toolWindow.RightClick(Node(c, command.args[0]));
}

void DoubleClick(Context& c, const Command& command) {
  c.toolWindow.DoubleClick(Node(c, command.args[0]));
}

void Expand(Context& c, const Command& command) {
  c.toolWindow.Expand(Node(c, command.args[0]));
}

void Collapse(Context& c, const Command& command) {
  c.toolWindow.Collapse(Node(c, command.args[0]));
}

// key [NODE] KEYNAME: with a node, a click on it first; then the key goes down and up.
void Key(Context& c, const Command& command) {
  const int32_t keyCode = KeyCodeArg(command.args.back());
  if (command.args.size() == 2) c.toolWindow.Click(Node(c, command.args[0]));
  c.toolWindow.PressKey(keyCode);
}

void Popup(Context& c, const Command& command) {
  c.toolWindow.PickMenuItem(command.args);
}

void Toolbar(Context& c, const Command& command) {
  c.toolWindow.PressButton(command.args[0]);
}

void Answer(Context& c, const Command& command) {
  c.user.QueueAnswer(AnswerArg(command.args[0]));
}

// A bare file name stays as it is: the dialog takes it in its own folder.
void Choose(Context& c, const Command& command) {
  std::vector<std::string> files;
  for (const std::string& file : command.args) {
    const bool bare = file.find_first_of("/\\") == std::string::npos && !file.starts_with("$TMP");
    files.push_back(bare ? file : c.paths.Resolve(file));
  }
  c.user.QueueChoice(std::move(files));
}

void ChooseCancel(Context& c, const Command&) {
  c.user.QueueCancel();
}

void Hold(Context& c, const Command& command) {
  const int64_t ms = Int64Arg(command.args[0], "MS");
  if (ms < 0) Fail("MS must not be negative");
  c.user.QueueHold(ms);
}

constexpr std::array kCommands{
    CommandEntry{"click", "KEY", 1, 1, TextArg::kNone, Click},
    CommandEntry{"right-click", "KEY", 1, 1, TextArg::kNone, RightClick},
    CommandEntry{"dblclick", "KEY", 1, 1, TextArg::kNone, DoubleClick},
    CommandEntry{"key",
                 "[KEY] Enter|Escape|Space|PageUp|PageDown|End|Home|Left|Up|Right|Down|Delete|F2",
                 1, 2, TextArg::kNone, Key},
    CommandEntry{"expand", "KEY", 1, 1, TextArg::kNone, Expand},
    CommandEntry{"collapse", "KEY", 1, 1, TextArg::kNone, Collapse},
    CommandEntry{"popup", "CAPTION [CAPTION ...]", 1, kAnyCount, TextArg::kNone, Popup},
    CommandEntry{"toolbar", "BUTTONKEY", 1, 1, TextArg::kNone, Toolbar},
    CommandEntry{"answer", "OK|Cancel|Abort|Retry|Ignore|Yes|No", 1, 1, TextArg::kNone, Answer},
    CommandEntry{"choose", "FILE [FILE ...]", 1, kAnyCount, TextArg::kNone, Choose},
    CommandEntry{"choose-cancel", "", 0, 0, TextArg::kNone, ChooseCancel},
    CommandEntry{"hold", "MS", 1, 1, TextArg::kNone, Hold},
};

}  // namespace

std::span<const CommandEntry> UserCommandEntries() {
  return kCommands;
}

}  // namespace trevlin::scenario
