// Scenario commands of the user at the tool window and at boxes and dialogs: click, right-click,
// dblclick, key, expand, collapse, popup, toolbar, answer, choose, choose-cancel.
#include <array>
#include <string>
#include <vector>

#include "sim/controls/sim_toolbar.h"
#include "sim/controls/sim_tree_view.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/editor.h"
#include "sim/scenario/scenario_args.h"
#include "sim/scenario/scenario_commands.h"
#include "sim/scenario/scenario_menus.h"

namespace trevlin::sim {

namespace {

using Context = ScenarioContext;
using Command = ScenarioCommand;

void Click(Context& c, const Command& command) {
  c.Tree().UserClick(command.args[0]);
}

void RightClick(Context& c, const Command& command) {
  c.Tree().UserRightClick(command.args[0]);
}

void DoubleClick(Context& c, const Command& command) {
  c.Tree().UserDoubleClick(command.args[0]);
}

void Expand(Context& c, const Command& command) {
  c.Tree().UserExpand(command.args[0]);
}

void Collapse(Context& c, const Command& command) {
  c.Tree().UserCollapse(command.args[0]);
}

// key [NODE] KEYNAME: with a node, a click on it first; then the key goes down and up.
void Key(Context& c, const Command& command) {
  const int32_t keyCode = KeyCodeArg(command.args.back());
  SimTreeView& tree = c.Tree();
  if (command.args.size() == 2) tree.UserClick(command.args[0]);
  tree.UserKeyUp(keyCode);
}

// An item of the open popup, by the captions down to it; the popup closes before the click, as
// a menu does.
void Popup(Context& c, const Command& command) {
  const std::shared_ptr<SimCommandBar>& open = c.editor.model().openPopup();
  if (!open || !open->alive()) Fail("no popup menu is open");
  SimCommandBarControl& item = ControlByCaptions(*open, command.args, true);
  c.editor.ClosePopup();
  c.editor.UserClick(Ref<SimCommandBarControl>(item.shared_from_this()));
}

void Toolbar(Context& c, const Command& command) {
  c.Toolbar().UserClickButton(command.args[0]);
}

void Answer(Context& c, const Command& command) {
  c.editor.user().QueueAnswer(AnswerArg(command.args[0]));
}

// A bare file name stays as it is: the dialog takes it in its own folder.
void Choose(Context& c, const Command& command) {
  std::vector<std::string> files;
  for (const std::string& file : command.args) {
    const bool bare = file.find_first_of("/\\") == std::string::npos && !file.starts_with("$TMP");
    files.push_back(bare ? file : c.paths.Resolve(file));
  }
  c.editor.user().QueueChoice(std::move(files));
}

void ChooseCancel(Context& c, const Command&) {
  c.editor.user().QueueCancel();
}

constexpr std::array kCommands{
    CommandSpec{"click", "KEY", 1, 1, TextArg::kNone, Click},
    CommandSpec{"right-click", "KEY", 1, 1, TextArg::kNone, RightClick},
    CommandSpec{"dblclick", "KEY", 1, 1, TextArg::kNone, DoubleClick},
    CommandSpec{"key",
                "[KEY] Enter|Escape|Space|PageUp|PageDown|End|Home|Left|Up|Right|Down|Delete|F2", 1,
                2, TextArg::kNone, Key},
    CommandSpec{"expand", "KEY", 1, 1, TextArg::kNone, Expand},
    CommandSpec{"collapse", "KEY", 1, 1, TextArg::kNone, Collapse},
    CommandSpec{"popup", "CAPTION [CAPTION ...]", 1, kAnyCount, TextArg::kNone, Popup},
    CommandSpec{"toolbar", "BUTTONKEY", 1, 1, TextArg::kNone, Toolbar},
    CommandSpec{"answer", "OK|Cancel|Abort|Retry|Ignore|Yes|No", 1, 1, TextArg::kNone, Answer},
    CommandSpec{"choose", "FILE [FILE ...]", 1, kAnyCount, TextArg::kNone, Choose},
    CommandSpec{"choose-cancel", "", 0, 0, TextArg::kNone, ChooseCancel},
};

}  // namespace

std::span<const CommandSpec> UserCommandSpecs() {
  return kCommands;
}

}  // namespace trevlin::sim
