// Scenario commands on the editor as a whole: windows, time, faults, add-ins and menus: focus,
// wait, fail, clear-faults, start, connect, disconnect, menu, close-window.
#include <array>
#include <string>

#include "scenario/scenario_args.h"
#include "scenario/scenario_commands.h"

namespace trevlin::scenario {

namespace {

using Context = ScenarioContext;
using Command = ScenarioCommand;

void Focus(Context& c, const Command& command) {
  switch (Choice(command.args[0], {"code", "tool", "other"})) {
    case 0:
      c.editor.FocusLastCodeWindow();
      break;
    case 1:
      c.editor.FocusToolWindow();
      break;
    default:
      c.editor.FocusProjectWindow();
      break;
  }
}

void Wait(Context& c, const Command& command) {
  const int64_t ms = Int64Arg(command.args[0], "MS");
  if (ms < 0) Fail("MS must not be negative");
  c.user.Wait(ms);
}

// fail OBJECT.MEMBER NUMBER [once|always|COUNT] ["DESCRIPTION"] [source "SOURCE"]
void ArmFault(Context& c, const Command& command) {
  const std::string& target = command.args[0];
  const std::size_t dot = target.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) {
    Fail("the fault's target must read OBJECT.MEMBER, not \"" + target + "\"");
  }
  const int32_t number = IntArg(command.args[1], "NUMBER");
  std::size_t next = 2;
  int32_t times = 1;
  if (next < command.args.size()) {
    const std::string& word = command.args[next];
    if (word == "once") {
      ++next;
    } else if (word == "always") {
      times = kFaultAlways;
      ++next;
    } else if (!word.empty() && word.find_first_not_of("0123456789") == std::string::npos) {
      times = IntArg(word, "COUNT");
      if (times < 1) Fail("COUNT must be at least 1");
      ++next;
    }
  }
  std::string description;
  if (next < command.args.size() && command.args[next] != "source") {
    description = command.args[next++];
  }
  const auto options = Options(command.args, next, {{"source"}});
  const auto source = options.find("source");
  c.editor.ArmFault(target.substr(0, dot), target.substr(dot + 1), number, times, description,
                    source != options.end() ? source->second : "");
}

void ClearFaults(Context& c, const Command&) {
  c.editor.ClearFaults();
}

void Start(Context& c, const Command&) {
  c.editor.Start();
}

void Connect(Context& c, const Command&) {
  c.editor.ConnectAddins();
}

void Disconnect(Context& c, const Command&) {
  c.editor.DisconnectAddins();
}

void Menu(Context& c, const Command& command) {
  c.editor.ClickMenu(command.args);
}

void CloseWindow(Context& c, const Command&) {
  c.editor.CloseToolWindow();
}

constexpr std::array kCommands{
    CommandEntry{"focus", "code|tool|other", 1, 1, TextArg::kNone, Focus,
                 "focuses the code window that was active last, the add-in's tool window, or the "
                 "Project window",
                 "focus tool"},
    CommandEntry{"wait", "MS", 1, 1, TextArg::kNone, Wait,
                 "lets MS milliseconds pass for the add-in's timers (the watcher ticks every 500, "
                 "the tracking every 100); at a terminal time also passes while you type",
                 "wait 500"},
    CommandEntry{"fail",
                 "OBJECT.MEMBER NUMBER [once|always|COUNT] [\"DESCRIPTION\"] [source \"SOURCE\"]",
                 2, 6, TextArg::kNone, ArmFault,
                 "arms a fault: the member of every object of that type raises the error, once "
                 "unless told otherwise",
                 "fail CodeModule.ProcOfLine 5 always"},
    CommandEntry{"clear-faults", "", 0, 0, TextArg::kNone, ClearFaults, "disarms every fault",
                 "clear-faults"},
    CommandEntry{"start", "", 0, 0, TextArg::kNone, Start,
                 "starts the editor, which connects the add-ins that load at start", "start"},
    CommandEntry{"connect", "", 0, 0, TextArg::kNone, Connect,
                 "the add-in manager connects every registered add-in", "connect"},
    CommandEntry{"disconnect", "", 0, 0, TextArg::kNone, Disconnect,
                 "the add-in manager disconnects every registered add-in", "disconnect"},
    CommandEntry{"menu", "CAPTION [CAPTION ...]", 1, kAnyCount, TextArg::kNone, Menu,
                 "clicks an item of the editor's menus: a bar or menu, then the captions down to "
                 "the item (access keys and letter case may be left out)",
                 "menu Add-Ins \"Qel Trevlin\""},
    CommandEntry{"close-window", "", 0, 0, TextArg::kNone, CloseWindow,
                 "closes the add-in's tool window with its close box", "close-window"},
};

}  // namespace

std::span<const CommandEntry> EditorCommandEntries() {
  return kCommands;
}

}  // namespace trevlin::scenario
