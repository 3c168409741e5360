// The shell's help, made from the scenario command table so it lists what the session runs.
#include "tools/shell_help.h"

#include <array>

#include "scenario/scenario_commands.h"

namespace trevlin::tools {

namespace {

struct Group {
  std::string_view title;
  std::span<const scenario::CommandEntry> (*entries)();
};

constexpr std::array kGroups{
    Group{"Projects, components and code", scenario::ProjectCommandEntries},
    Group{"The editor, time and faults", scenario::EditorCommandEntries},
    Group{"The user at the tool window, boxes and dialogs", scenario::UserCommandEntries},
    Group{"Expectations and printing", scenario::ExpectCommandEntries},
};

struct Builtin {
  std::string_view name;
  std::string_view arguments;
};

constexpr std::array kBuiltins{
    Builtin{"help", "[COMMAND]"},
    Builtin{"history", ""},
    Builtin{"quit", ""},
};

constexpr std::array kHelp{
    CommandHelp{"help", "lists the commands, or tells what one does with an example", "help caret"},
    CommandHelp{"history", "lists the commands typed so far in this session, numbered", "history"},
    CommandHelp{"quit", "leaves the shell; so do exit and the end of the input (Ctrl-D)", "quit"},

    CommandHelp{"open",
                "opens a folder of component files as a project; the options override its "
                "project.ini",
                "open examples/word-letters"},
    CommandHelp{"new-project", "opens an empty project, of Excel unless a host is given",
                "new-project Scratch host Word"},
    CommandHelp{"close", "closes the project", "close BudgetTool"},
    CommandHelp{"activate",
                "makes the project the active one, as a click on it in the Project window does",
                "activate BudgetTool"},
    CommandHelp{"rename-project", "gives the project a new name",
                "rename-project BudgetTool Budget"},
    CommandHelp{"set-file", "gives the project a new file name, as saving it under another does",
                "set-file BudgetTool C:\\Work\\Budget.xlsm"},
    CommandHelp{"add",
                "adds a component: module, class, msform, form, mdiform, mdichild, proppage, "
                "usercontrol, docobject, designer, document, resfile or related",
                "add BudgetTool module modNotes"},
    CommandHelp{"import", "imports a component file, as VBComponents.Import does",
                "import BudgetTool modExported.bas"},
    CommandHelp{"remove", "removes the component", "remove BudgetTool modScratch"},
    CommandHelp{"rename", "renames the component", "rename BudgetTool modScratch modDraft"},
    CommandHelp{"code", "replaces the component's code with the lines up to END",
                "code BudgetTool modScratch <<END"},
    CommandHelp{"insert",
                "inserts the lines up to END before LINE (one past the last line appends)",
                "insert BudgetTool modScratch 1 <<END"},
    CommandHelp{"delete", "deletes COUNT lines from LINE", "delete BudgetTool modReport 3 2"},
    CommandHelp{"caret",
                "clicks into the component's code: its code window comes to the front with the "
                "caret at LINE (print code shows the numbers), column 1 unless given",
                "caret BudgetTool modReport 8"},
    CommandHelp{"selection", "the same with a selection from L1, C1 to L2, C2",
                "selection BudgetTool modReport 8 1 9 5"},

    CommandHelp{"focus",
                "focuses the code window that was active last, the add-in's tool window, or the "
                "Project window",
                "focus tool"},
    CommandHelp{"wait",
                "lets MS milliseconds pass for the add-in's timers (the watcher ticks every 500, "
                "the tracking every 100); at a terminal time also passes while you type",
                "wait 500"},
    CommandHelp{"fail",
                "arms a fault: the member of every object of that type raises the error, once "
                "unless told otherwise",
                "fail CodeModule.ProcOfLine 5 always"},
    CommandHelp{"clear-faults", "disarms every fault", "clear-faults"},
    CommandHelp{"start", "starts the editor, which connects the add-ins that load at start",
                "start"},
    CommandHelp{"connect", "the add-in manager connects every registered add-in", "connect"},
    CommandHelp{"disconnect", "the add-in manager disconnects every registered add-in",
                "disconnect"},
    CommandHelp{"menu",
                "clicks an item of the editor's menus: a bar or menu, then the captions down to "
                "the item (access keys and letter case may be left out)",
                "menu Add-Ins \"Qel Trevlin\""},
    CommandHelp{"close-window", "closes the add-in's tool window with its close box",
                "close-window"},

    CommandHelp{"click",
                "clicks the node: KEY is its key, text or name, Module.Procedure, or the number "
                "the tree shows beside it",
                "click modReport.AddExpense"},
    CommandHelp{"right-click",
                "right-clicks the node, which selects it; the add-in shows its context menu",
                "right-click modReport"},
    CommandHelp{"dblclick", "double-clicks the node: the add-in moves the editor to it",
                "dblclick 5"},
    CommandHelp{"key",
                "presses a key in the tree, after a click on the node when one is named: the "
                "arrows, Home, End and the Page keys move as in a tree view, Enter goes to the "
                "node",
                "key Down"},
    CommandHelp{"expand", "clicks the node's expand mark", "expand Modules"},
    CommandHelp{"collapse", "clicks the node's collapse mark", "collapse Modules"},
    CommandHelp{"popup",
                "picks an item of the open context menu (a submenu's caption, then its item's); "
                "access keys and letter case may be left out",
                "popup \"Export File\""},
    CommandHelp{"toolbar", "clicks a button of the tool window's toolbar", "toolbar \"View Code\""},
    CommandHelp{"answer",
                "answers the next message box (in the shell a box with no answer queued is asked "
                "at the prompt)",
                "answer Yes"},
    CommandHelp{"choose", "chooses the files of the next file dialog", "choose modReport.bas"},
    CommandHelp{"choose-cancel", "cancels the next file dialog", "choose-cancel"},
    CommandHelp{"hold",
                "keeps the next box, file dialog or context menu up for MS milliseconds before "
                "it is answered; the add-in's timers come due meanwhile, as in Windows",
                "hold 1000"},

    CommandHelp{"expect tree", "checks the tree as drawn, against the lines up to END",
                "expect tree <<END"},
    CommandHelp{"expect selected", "checks the selected node", "expect selected modBudget"},
    CommandHelp{"expect image", "checks the node's image, which the drawn tree does not show",
                "expect image modReport Modules"},
    CommandHelp{"expect box", "checks the next message box shown since the last expect box",
                "expect box \"Remove the code of \"\"Pause\"\"?\" style 33"},
    CommandHelp{"expect no-box", "checks that no box was shown since the last expect box",
                "expect no-box"},
    CommandHelp{"expect command",
                "checks the next of the editor's own commands that ran since the last one",
                "expect command \"Insert Module: Module1\""},
    CommandHelp{"expect no-command", "checks that no editor command ran since the last one",
                "expect no-command"},
    CommandHelp{"expect code", "checks the component's code against the lines up to END",
                "expect code BudgetTool modScratch <<END"},
    CommandHelp{"expect file", "checks a file, read as the editor exports: Windows-1252, CR LF",
                "expect file modReport.bas <<END"},
    CommandHelp{"expect no-file", "checks that nothing is at PATH", "expect no-file modReport.bas"},
    CommandHelp{"expect window", "checks whether the add-in's tool window shows",
                "expect window visible"},
    CommandHelp{"expect caret", "checks where the selection of the component's code pane starts",
                "expect caret BudgetTool modReport 8 1"},
    CommandHelp{"expect active-project", "checks the editor's active project",
                "expect active-project BudgetTool"},
    CommandHelp{"expect toolbar", "checks a button of the tool window's toolbar",
                "expect toolbar \"View Object\" disabled"},
    CommandHelp{"expect popup", "checks an item of the context menu shown last",
                "expect popup \"View Object\" disabled"},
    CommandHelp{"expect menu", "checks an item of the editor's menus, named as menu names it",
                "expect menu Add-Ins \"Qel Trevlin\" visible"},
    CommandHelp{"expect failure",
                "takes the oldest failure the editor caught from the add-in and checks its number",
                "expect failure 5"},
    CommandHelp{"print tree",
                "shows the tree, each node numbered as click and the others take it; json: the "
                "whole tree with every node's key",
                "print tree"},
    CommandHelp{"print code",
                "shows the component's lines with the numbers that caret takes, of the active "
                "project unless one is named",
                "print code modReport 1 12"},
    CommandHelp{"print state",
                "shows the editor's whole state: projects, windows, command bars, add-ins, "
                "commands and boxes",
                "print state"},
};

bool Matches(std::string_view name, std::string_view word) {
  return word.empty() || name.starts_with(word);
}

std::string Usage(std::string_view name, std::string_view arguments) {
  std::string usage(name);
  if (!arguments.empty()) usage += " " + std::string(arguments);
  return usage;
}

const CommandHelp* HelpOf(std::string_view name) {
  for (const CommandHelp& help : kHelp) {
    if (help.name == name) return &help;
  }
  return nullptr;
}

// The text in lines of at most 80 characters, each indented by two blanks.
std::string Wrapped(std::string_view text) {
  constexpr std::size_t kWidth = 78;
  std::string lines, line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
      lines += "  " + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + std::string(word);
    start = end + 1;
  }
  if (!line.empty()) lines += "  " + line + "\n";
  return lines;
}

// The command of exactly these words, with its usage.
std::string OneCommand(std::string_view word) {
  std::string usage;
  for (const Builtin& builtin : kBuiltins) {
    if (builtin.name == word) usage = Usage(builtin.name, builtin.arguments);
  }
  for (const scenario::CommandEntry& entry : scenario::ScenarioCommands()) {
    if (entry.name == word) usage = Usage(entry.name, entry.arguments);
  }
  const CommandHelp* help = HelpOf(word);
  if (usage.empty() || help == nullptr) return {};
  return usage + "\n" + Wrapped(help->summary) + "  example: " + std::string(help->example) + "\n";
}

}  // namespace

std::span<const CommandHelp> ShellCommandHelp() {
  return kHelp;
}

std::string ShellHelp(std::string_view word) {
  if (std::string one = OneCommand(word); !one.empty()) return one;
  std::string text;
  std::string section;
  for (const Builtin& builtin : kBuiltins) {
    if (!Matches(builtin.name, word)) continue;
    std::string line = "  " + Usage(builtin.name, builtin.arguments);
    line.append(line.size() < 20 ? 20 - line.size() : 1, ' ');
    section += line + std::string(HelpOf(builtin.name)->summary) + "\n";
  }
  if (!section.empty()) text += "The shell\n" + section;
  for (const Group& group : kGroups) {
    section.clear();
    for (const scenario::CommandEntry& entry : group.entries()) {
      if (Matches(entry.name, word)) section += "  " + Usage(entry.name, entry.arguments) + "\n";
    }
    if (!section.empty())
      text += (text.empty() ? "" : "\n") + std::string(group.title) + "\n" + section;
  }
  if (word.empty()) {
    text +=
        "\nhelp COMMAND tells what a command does, with an example. KEY names a node by its\n"
        "text, its name without the kind (ReportTitle), Module.Procedure, or the number beside it\n"
        "in the tree; a node's key in double quotes works too. Tab completes commands, nodes,\n"
        "captions and files. A text (<<END) follows on the lines after the command, up to a line\n"
        "END. A box or file dialog that comes up with no answer queued is asked at the prompt.\n"
        "Exports go to the current folder. docs/scenarios.md describes each command.\n";
  }
  return text;
}

}  // namespace trevlin::tools
