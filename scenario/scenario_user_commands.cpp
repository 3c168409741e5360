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

constexpr std::array kCommands{
    CommandEntry{"click", "KEY", 1, 1, TextArg::kNone, Click,
                 "clicks the node: KEY is its key, text or name, Module.Procedure, or the number "
                 "the tree shows beside it",
                 "click modReport.AddExpense"},
    CommandEntry{"right-click", "KEY", 1, 1, TextArg::kNone, RightClick,
                 "right-clicks the node, which selects it; the add-in shows its context menu",
                 "right-click modReport"},
    CommandEntry{"dblclick", "KEY", 1, 1, TextArg::kNone, DoubleClick,
                 "double-clicks the node: the add-in moves the editor to it", "dblclick 5"},
    CommandEntry{"key",
                 "[KEY] Enter|Escape|Space|PageUp|PageDown|End|Home|Left|Up|Right|Down|Delete|F2",
                 1, 2, TextArg::kNone, Key,
                 "presses a key in the tree, after a click on the node when one is named: the "
                 "arrows, Home, End and the Page keys move as in a tree view, Enter goes to the "
                 "node",
                 "key Down"},
    CommandEntry{"expand", "KEY", 1, 1, TextArg::kNone, Expand, "clicks the node's expand mark",
                 "expand Modules"},
    CommandEntry{"collapse", "KEY", 1, 1, TextArg::kNone, Collapse,
                 "clicks the node's collapse mark", "collapse Modules"},
    CommandEntry{"popup", "CAPTION [CAPTION ...]", 1, kAnyCount, TextArg::kNone, Popup,
                 "picks an item of the open context menu (a submenu's caption, then its item's); "
                 "access keys and letter case may be left out",
                 "popup \"Export File\""},
    CommandEntry{"toolbar", "BUTTONKEY", 1, 1, TextArg::kNone, Toolbar,
                 "clicks a button of the tool window's toolbar", "toolbar \"View Code\""},
    CommandEntry{"answer", "OK|Cancel|Abort|Retry|Ignore|Yes|No", 1, 1, TextArg::kNone, Answer,
                 "answers the next message box (in the shell a box with no answer queued is asked "
                 "at the prompt)",
                 "answer Yes"},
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
