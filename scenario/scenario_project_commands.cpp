// Scenario commands on projects, components and code: open, new-project, close, activate,
// rename-project, set-file, add, import, remove, rename, code, insert, delete, caret, selection.
#include <array>
#include <string>

#include "scenario/scenario_args.h"
#include "scenario/scenario_commands.h"

namespace trevlin::scenario {

namespace {

using Context = ScenarioContext;
using Command = ScenarioCommand;

void Open(Context& c, const Command& command) {
  const auto options =
      Options(command.args, 1,
              {{"name"}, {"file"}, {"host"}, {"codepage"}, {"locked", false}, {"lenient", false}});
  ProjectOptions overrides;
  if (auto it = options.find("name"); it != options.end()) overrides.name = it->second;
  if (auto it = options.find("file"); it != options.end()) overrides.fileName = it->second;
  if (auto it = options.find("host"); it != options.end()) overrides.host = it->second;
  if (auto it = options.find("codepage"); it != options.end()) {
    overrides.codePage = IntArg(it->second, "the code page");
  }
  overrides.locked = options.contains("locked");
  const OpenedFolder opened = c.editor.OpenProject(c.paths.ResolvePath(command.args[0]), overrides);
  // By default a scenario states the project it means: a file left out would change it
  // unnoticed. A lenient one takes what opens, and the output tells what did not.
  if (!opened.problems.empty() && !options.contains("lenient")) {
    std::string message = "the folder " + c.paths.Resolve(command.args[0]) + " has problems:";
    for (const std::string& problem : opened.problems) message += "\n  " + problem;
    Fail(message);
  }
  for (const std::string& problem : opened.problems) c.output += "left out: " + problem + "\n";
  for (const std::string& note : opened.notes) c.output += "note: " + note + "\n";
}

void NewProject(Context& c, const Command& command) {
  const auto options = Options(command.args, 1, {{"file"}, {"host"}, {"locked", false}});
  const auto file = options.find("file");
  const auto host = options.find("host");
  c.editor.NewProject(command.args[0], file != options.end() ? file->second : "",
                      host != options.end() ? host->second : "Excel", options.contains("locked"));
}

void Close(Context& c, const Command& command) {
  c.editor.CloseProject(command.args[0]);
}

void Activate(Context& c, const Command& command) {
  c.editor.ActivateProject(command.args[0]);
}

void RenameProject(Context& c, const Command& command) {
  c.editor.RenameProject(command.args[0], command.args[1]);
}

void SetFile(Context& c, const Command& command) {
  c.editor.SetProjectFile(command.args[0], command.args[1]);
}

void Add(Context& c, const Command& command) {
  const ComponentKind kind = ComponentKindArg(command.args[1]);
  c.editor.AddComponent(command.args[0], kind.type, command.args[2], kind.mdiChild);
}

void Import(Context& c, const Command& command) {
  c.editor.ImportComponent(command.args[0], c.paths.Resolve(command.args[1]));
}

void Remove(Context& c, const Command& command) {
  c.editor.RemoveComponent(command.args[0], command.args[1]);
}

void Rename(Context& c, const Command& command) {
  c.editor.RenameComponent(command.args[0], command.args[1], command.args[2]);
}

void Code(Context& c, const Command& command) {
  c.editor.ReplaceCode(command.args[0], command.args[1], *command.text);
}

void Insert(Context& c, const Command& command) {
  c.editor.InsertLines(command.args[0], command.args[1], IntArg(command.args[2], "LINE"),
                       *command.text);
}

void Delete(Context& c, const Command& command) {
  const auto size =
      static_cast<int32_t>(c.editor.CodeLines(command.args[0], command.args[1]).size());
  const int32_t line = IntArg(command.args[2], "LINE");
  const int32_t count = IntArg(command.args[3], "COUNT");
  if (line < 1 || count < 0 || line + count - 1 > size) {
    Fail("lines " + std::to_string(line) + " to " + std::to_string(line + count - 1) +
         " are not all in the module, which has " + std::to_string(size));
  }
  c.editor.DeleteLines(command.args[0], command.args[1], line, count);
}

void Caret(Context& c, const Command& command) {
  const int32_t line = IntArg(command.args[2], "LINE");
  const int32_t column = command.args.size() > 3 ? IntArg(command.args[3], "COLUMN") : 1;
  c.editor.Select(command.args[0], command.args[1], {line, column, line, column});
}

void Selection(Context& c, const Command& command) {
  const host::Selection selection{IntArg(command.args[2], "L1"), IntArg(command.args[3], "C1"),
                                  IntArg(command.args[4], "L2"), IntArg(command.args[5], "C2")};
  c.editor.Select(command.args[0], command.args[1], selection);
}

constexpr std::array kCommands{
    CommandEntry{"open",
                 "DIR|DOCUMENT [name NAME] [file PATH] [host HOST] [codepage N] [locked] [lenient]",
                 1, 11, TextArg::kNone, Open,
                 "opens a folder of component files as a project; the options override its "
                 "project.ini",
                 "open examples/word-letters", kForUser},
    CommandEntry{"new-project", "NAME [file PATH] [host HOST] [locked]", 1, 6, TextArg::kNone,
                 NewProject, "opens an empty project, of Excel unless a host is given",
                 "new-project Scratch host Word"},
    CommandEntry{"close", "PROJECT", 1, 1, TextArg::kNone, Close, "closes the project",
                 "close BudgetTool"},
    CommandEntry{"activate", "PROJECT", 1, 1, TextArg::kNone, Activate,
                 "makes the project the active one, as a click on it in the Project window does",
                 "activate BudgetTool"},
    CommandEntry{"rename-project", "PROJECT NEW", 2, 2, TextArg::kNone, RenameProject,
                 "gives the project a new name", "rename-project BudgetTool Budget"},
    CommandEntry{"set-file", "PROJECT PATH", 2, 2, TextArg::kNone, SetFile,
                 "gives the project a new file name, as saving it under another does",
                 "set-file BudgetTool C:\\Work\\Budget.xlsm"},
    CommandEntry{"add", "PROJECT TYPE NAME", 3, 3, TextArg::kNone, Add,
                 "adds a component: module, class, msform, form, mdiform, mdichild, proppage, "
                 "usercontrol, docobject, designer, document, resfile or related",
                 "add BudgetTool module modNotes"},
    CommandEntry{"import", "PROJECT FILE", 2, 2, TextArg::kNone, Import,
                 "imports a component file, as VBComponents.Import does",
                 "import BudgetTool modExported.bas"},
    CommandEntry{"remove", "PROJECT COMPONENT", 2, 2, TextArg::kNone, Remove,
                 "removes the component", "remove BudgetTool modScratch"},
    CommandEntry{"rename", "PROJECT COMPONENT NEW", 3, 3, TextArg::kNone, Rename,
                 "renames the component", "rename BudgetTool modScratch modDraft"},
    CommandEntry{"code", "PROJECT COMPONENT <<END", 2, 2, TextArg::kRequired, Code,
                 "replaces the component's code with the lines up to END",
                 "code BudgetTool modScratch <<END"},
    CommandEntry{"insert", "PROJECT COMPONENT LINE <<END", 3, 3, TextArg::kRequired, Insert,
                 "inserts the lines up to END before LINE (one past the last line appends)",
                 "insert BudgetTool modScratch 1 <<END"},
    CommandEntry{"delete", "PROJECT COMPONENT LINE COUNT", 4, 4, TextArg::kNone, Delete,
                 "deletes COUNT lines from LINE", "delete BudgetTool modReport 3 2"},
    CommandEntry{"caret", "PROJECT COMPONENT LINE [COLUMN]", 3, 4, TextArg::kNone, Caret,
                 "clicks into the component's code: its code window comes to the front with the "
                 "caret at LINE (print code shows the numbers), column 1 unless given",
                 "caret BudgetTool modReport 8", kForUser},
    CommandEntry{"selection", "PROJECT COMPONENT L1 C1 L2 C2", 6, 6, TextArg::kNone, Selection,
                 "the same with a selection from L1, C1 to L2, C2",
                 "selection BudgetTool modReport 8 1 9 5"},
};

}  // namespace

std::span<const CommandEntry> ProjectCommandEntries() {
  return kCommands;
}

}  // namespace trevlin::scenario
