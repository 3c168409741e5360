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
    CommandEntry{"click", "KEY", 1, 1, TextArg::kNone, Click,
                 "clicks the node: KEY is its key, text or name, Module.Procedure, or the number "
                 "the tree shows beside it",
                 "click modReport.AddExpense", kForUser},
    CommandEntry{"right-click", "KEY", 1, 1, TextArg::kNone, RightClick,
                 "right-clicks the node, which selects it; the add-in shows its context menu",
                 "right-click modReport", kForUser},
    CommandEntry{"dblclick", "KEY", 1, 1, TextArg::kNone, DoubleClick,
                 "double-clicks the node: the add-in moves the editor to it", "dblclick 5",
                 kForUser},
    CommandEntry{"key",
                 "[KEY] Enter|Escape|Space|PageUp|PageDown|End|Home|Left|Up|Right|Down|Delete|F2",
                 1, 2, TextArg::kNone, Key,
                 "presses a key in the tree, after a click on the node when one is named: the "
                 "arrows, Home, End and the Page keys move as in a tree view, Enter goes to the "
                 "node",
                 "key Down", kForUser},
    CommandEntry{"expand", "KEY", 1, 1, TextArg::kNone, Expand, "clicks the node's expand mark",
                 "expand Modules", kForUser},
    CommandEntry{"collapse", "KEY", 1, 1, TextArg::kNone, Collapse,
                 "clicks the node's collapse mark", "collapse Modules", kForUser},
    CommandEntry{"popup", "CAPTION [CAPTION ...]", 1, kAnyCount, TextArg::kNone, Popup,
                 "picks an item of the open context menu by its caption or a word of it (a "
                 "submenu's, then its item's); access keys and letter case may be left out",
                 "popup \"Export File\"", kForUser},
    CommandEntry{"toolbar", "BUTTONKEY", 1, 1, TextArg::kNone, Toolbar,
                 "clicks a button of the tool window's toolbar", "toolbar \"View Code\"", kForUser},
    CommandEntry{"answer", "OK|Cancel|Abort|Retry|Ignore|Yes|No", 1, 1, TextArg::kNone, Answer,
                 "answers the next message box (in the shell a box with no answer queued is asked "
                 "at the prompt)",
                 "answer Yes", kForUser},
    CommandEntry{"choose", "FILE [FILE ...]", 1, kAnyCount, TextArg::kNone, Choose,
                 "chooses the files of the next file dialog", "choose modReport.bas"},
    CommandEntry{"choose-cancel", "", 0, 0, TextArg::kNone, ChooseCancel,
                 "cancels the next file dialog", "choose-cancel"},
};

}  // namespace

std::span<const CommandEntry> UserCommandEntries() {
  return kCommands;
}

}  // namespace trevlin::scenario
