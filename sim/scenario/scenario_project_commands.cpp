// Scenario commands on projects, components and code: open, new-project, close, activate,
// rename-project, set-file, add, import, remove, rename, code, insert, delete, caret, selection.
#include <array>
#include <string>

#include "sim/editor/code_module.h"
#include "sim/editor/component.h"
#include "sim/editor/editor.h"
#include "sim/editor/project.h"
#include "sim/scenario/scenario_args.h"
#include "sim/scenario/scenario_commands.h"

namespace trevlin::sim {

namespace {

using Context = ScenarioContext;
using Command = ScenarioCommand;

void Open(Context& c, const Command& command) {
  const auto options = Options(command.args, 1, {{"name"}, {"file"}, {"host"}, {"locked", false}});
  ProjectOverrides overrides;
  if (auto it = options.find("name"); it != options.end()) overrides.name = it->second;
  if (auto it = options.find("file"); it != options.end()) overrides.fileName = it->second;
  if (auto it = options.find("host"); it != options.end()) overrides.host = it->second;
  if (options.contains("locked")) overrides.locked = true;
  const OpenedProject opened =
      c.editor.OpenProjectFolder(c.paths.ResolvePath(command.args[0]), overrides);
  // A scenario states the project it means: a file left out would change it unnoticed.
  if (!opened.problems.empty()) {
    std::string message = "the folder " + c.paths.Resolve(command.args[0]) + " has problems:";
    for (const FileProblem& problem : opened.problems) {
      message += "\n  " + problem.error.description;
    }
    Fail(message);
  }
}

void NewProject(Context& c, const Command& command) {
  const auto options = Options(command.args, 1, {{"file"}, {"host"}, {"locked", false}});
  const auto file = options.find("file");
  const auto host = options.find("host");
  c.editor.NewProject(command.args[0], file != options.end() ? file->second : "",
                      host != options.end() ? host->second : "Excel", options.contains("locked"));
}

void Close(Context& c, const Command& command) {
  c.editor.CloseProject(c.Project(command.args[0]));
}

void Activate(Context& c, const Command& command) {
  c.editor.SelectProject(c.Project(command.args[0]));
}

void RenameProject(Context& c, const Command& command) {
  c.editor.RenameProject(c.Project(command.args[0]), command.args[1]);
}

void SetFile(Context& c, const Command& command) {
  c.editor.SetProjectFile(c.Project(command.args[0]), command.args[1]);
}

void Add(Context& c, const Command& command) {
  const ComponentKind kind = ComponentKindArg(command.args[1]);
  const Ref<SimComponent> component =
      c.editor.AddComponent(c.Project(command.args[0]), kind.type, command.args[2]);
  if (kind.mdiChild) c.editor.SetMDIChild(component, true);
}

void Import(Context& c, const Command& command) {
  c.editor.ImportComponent(c.Project(command.args[0]), c.paths.Resolve(command.args[1]));
}

void Remove(Context& c, const Command& command) {
  c.editor.RemoveComponent(c.Component(command.args[0], command.args[1]));
}

void Rename(Context& c, const Command& command) {
  c.editor.RenameComponent(c.Component(command.args[0], command.args[1]), command.args[2]);
}

void Code(Context& c, const Command& command) {
  c.editor.ReplaceCode(c.Component(command.args[0], command.args[1]), *command.text);
}

void Insert(Context& c, const Command& command) {
  c.editor.EditLines(c.Component(command.args[0], command.args[1]), IntArg(command.args[2], "LINE"),
                     0, *command.text);
}

void Delete(Context& c, const Command& command) {
  SimCodeModule& module = c.Code(command.args[0], command.args[1]);
  const int32_t line = IntArg(command.args[2], "LINE");
  const int32_t count = IntArg(command.args[3], "COUNT");
  const auto size = static_cast<int32_t>(module.lines().size());
  if (line < 1 || count < 0 || line + count - 1 > size) {
    Fail("lines " + std::to_string(line) + " to " + std::to_string(line + count - 1) +
         " are not all in the module, which has " + std::to_string(size));
  }
  // Splice, since EditLines with no text leaves one empty line.
  module.Splice(static_cast<size_t>(line - 1), static_cast<size_t>(count), {});
}

// A user clicking into the code: the code window comes to the front, then the caret moves.
void Caret(Context& c, const Command& command) {
  const Ref<SimComponent> component = c.Component(command.args[0], command.args[1]);
  const int32_t line = IntArg(command.args[2], "LINE");
  const int32_t column = command.args.size() > 3 ? IntArg(command.args[3], "COLUMN") : 1;
  c.editor.FocusCodeWindow(component);
  c.editor.SetCaret(component, line, column);
}

void Selection(Context& c, const Command& command) {
  const Ref<SimComponent> component = c.Component(command.args[0], command.args[1]);
  const host::Selection selection{IntArg(command.args[2], "L1"), IntArg(command.args[3], "C1"),
                                  IntArg(command.args[4], "L2"), IntArg(command.args[5], "C2")};
  c.editor.FocusCodeWindow(component);
  c.editor.SetSelection(component, selection);
}

constexpr std::array kCommands{
    CommandSpec{"open", "DIR [name NAME] [file PATH] [host HOST] [locked]", 1, 8, TextArg::kNone,
                Open},
    CommandSpec{"new-project", "NAME [file PATH] [host HOST] [locked]", 1, 6, TextArg::kNone,
                NewProject},
    CommandSpec{"close", "PROJECT", 1, 1, TextArg::kNone, Close},
    CommandSpec{"activate", "PROJECT", 1, 1, TextArg::kNone, Activate},
    CommandSpec{"rename-project", "PROJECT NEW", 2, 2, TextArg::kNone, RenameProject},
    CommandSpec{"set-file", "PROJECT PATH", 2, 2, TextArg::kNone, SetFile},
    CommandSpec{"add", "PROJECT TYPE NAME", 3, 3, TextArg::kNone, Add},
    CommandSpec{"import", "PROJECT FILE", 2, 2, TextArg::kNone, Import},
    CommandSpec{"remove", "PROJECT COMPONENT", 2, 2, TextArg::kNone, Remove},
    CommandSpec{"rename", "PROJECT COMPONENT NEW", 3, 3, TextArg::kNone, Rename},
    CommandSpec{"code", "PROJECT COMPONENT <<END", 2, 2, TextArg::kRequired, Code},
    CommandSpec{"insert", "PROJECT COMPONENT LINE <<END", 3, 3, TextArg::kRequired, Insert},
    CommandSpec{"delete", "PROJECT COMPONENT LINE COUNT", 4, 4, TextArg::kNone, Delete},
    CommandSpec{"caret", "PROJECT COMPONENT LINE [COLUMN]", 3, 4, TextArg::kNone, Caret},
    CommandSpec{"selection", "PROJECT COMPONENT L1 C1 L2 C2", 6, 6, TextArg::kNone, Selection},
};

}  // namespace

std::span<const CommandSpec> ProjectCommandSpecs() {
  return kCommands;
}

}  // namespace trevlin::sim
