// Scenario commands of the user at the tool window and at boxes and dialogs: click, right-click,
// dblclick, key, expand, collapse, popup, toolbar, answer, choose, choose-cancel.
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
  return c.assistUser ? RevealNodeReference(c.toolWindow, reference)
                      : ResolveNodeReference(c.toolWindow, reference);
}

// A person's click in the tool window makes it the focused window first; a script says focus
// tool where it means it.
void Focus(Context& c) {
  if (c.assistUser && c.toolWindow.Visible()) c.editor.FocusToolWindow();
}

void Click(Context& c, const Command& command) {
  const std::string key = Node(c, command.args[0]);
  Focus(c);
  c.toolWindow.Click(key);
}

void RightClick(Context& c, const Command& command) {
  const std::string key = Node(c, command.args[0]);
  Focus(c);
  c.toolWindow.RightClick(key);
}

void DoubleClick(Context& c, const Command& command) {
  const std::string key = Node(c, command.args[0]);
  Focus(c);
  c.toolWindow.DoubleClick(key);
}

void Expand(Context& c, const Command& command) {
  const std::string key = Node(c, command.args[0]);
  Focus(c);
  c.toolWindow.Expand(key);
}

void Collapse(Context& c, const Command& command) {
  const std::string key = Node(c, command.args[0]);
  Focus(c);
  c.toolWindow.Collapse(key);
}

// key [NODE] KEYNAME: with a node, a click on it first; then the key goes down and up.
void Key(Context& c, const Command& command) {
  const int32_t keyCode = KeyCodeArg(command.args.back());
  if (command.args.size() == 2) {
    const std::string key = Node(c, command.args[0]);
    Focus(c);
    c.toolWindow.Click(key);
  }
  c.toolWindow.PressKey(keyCode);
}

void Popup(Context& c, const Command& command) {
  c.toolWindow.PickMenuItem(command.args);
}

void Toolbar(Context& c, const Command& command) {
  Focus(c);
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
};

}  // namespace

std::span<const CommandEntry> UserCommandEntries() {
  return kCommands;
}

}  // namespace trevlin::scenario
