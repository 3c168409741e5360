// Scenario expectations and printing: expect tree, selected, image, box, no-box, command,
// no-command, code, file, no-file, window, caret, active-project, toolbar, popup, menu, failure;
// print tree, code and state.
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "runtime/windows1252.h"
#include "scenario/node_reference.h"
#include "scenario/scenario_args.h"
#include "scenario/scenario_commands.h"
#include "scenario/scenario_files.h"
#include "scenario/text_diff.h"

namespace trevlin::scenario {

namespace {

using Context = ScenarioContext;
using Command = ScenarioCommand;

std::string_view WithoutFinalNewline(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Texts compare with one trailing newline on either side ignored; a difference fails with the
// diff.
void ExpectText(std::string_view what, std::string_view expected, std::string_view actual) {
  expected = WithoutFinalNewline(expected);
  actual = WithoutFinalNewline(actual);
  if (expected == actual) return;
  std::string diff = LineDiff(expected, actual);
  // Texts that differ only in a final newline have no line to show.
  if (diff.empty()) diff = "  (the texts differ in their last line break)\n";
  Fail(std::string(what) + " differs (- expected, + actual)", std::move(diff));
}

void Tree(Context& c, const Command& command) {
  ExpectText("the tree", *command.text, DrawTree(c.toolWindow.TreeRows()));
}

// The expected node may be named the short way; one that names no node is compared as it is.
std::string ExpectedKey(Context& c, const std::string& reference) {
  if (reference == "none") return reference;
  try {
    return ResolveNodeReference(c.toolWindow, reference);
  } catch (const ScenarioFailed&) {
    return reference;
  }
}

// The node as a script or a person names it, not by the add-in's key: the shortest reference
// that names it alone.
std::string Named(Context& c, const std::string& key) {
  const std::vector<TreeRow> rows = c.toolWindow.TreeRows();
  const std::vector<std::string> references = ShortReferences(rows);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].key == key) return references[i];
  }
  return key;
}

void Selected(Context& c, const Command& command) {
  const std::optional<std::string> selected = c.toolWindow.SelectedKey();
  const std::string actual = selected ? *selected : "none";
  if (actual != ExpectedKey(c, command.args[0])) {
    Fail("the selected node is " + (selected ? Quoted(Named(c, actual)) : actual) + ", not " +
         (command.args[0] == "none" ? "none" : Quoted(command.args[0])));
  }
}

// The image key of a node, which the rendered tree does not show.
void Image(Context& c, const Command& command) {
  const std::optional<std::string> image =
      c.toolWindow.NodeImage(ResolveNodeReference(c.toolWindow, command.args[0]));
  if (!image) Fail("the tree has no node " + Quoted(command.args[0]));
  if (*image != command.args[1]) Fail("the node's image is " + Quoted(*image));
}

// expect box "TEXT" [title "TITLE"] [style N], or the text as <<END and only the options.
void Box(Context& c, const Command& command) {
  const std::size_t first = command.text ? 0 : 1;
  if (first == 1 && command.args.empty()) Fail("name the box's TEXT, or give it as <<END");
  const std::string expected = command.text ? *command.text : command.args[0];
  const auto options = Options(command.args, first, {{"title"}, {"style"}});
  const std::vector<ShownBox> boxes = c.user.Boxes();
  if (c.boxesExpected == boxes.size()) Fail("no box was shown; expected " + Quoted(expected));
  const ShownBox& box = boxes[c.boxesExpected++];
  ExpectText("the box's text", expected, box.prompt);
  if (const auto title = options.find("title");
      title != options.end() && title->second != box.title) {
    Fail("the box " + Quoted(box.prompt) + " has the title " + Quoted(box.title) + ", not " +
         Quoted(title->second));
  }
  if (const auto style = options.find("style"); style != options.end()) {
    const int32_t expectedStyle = IntArg(style->second, "style");
    if (expectedStyle != box.style) {
      Fail("the box " + Quoted(box.prompt) + " has the style " + std::to_string(box.style) +
           ", not " + std::to_string(expectedStyle));
    }
  }
}

void NoBox(Context& c, const Command&) {
  const std::vector<ShownBox> boxes = c.user.Boxes();
  if (c.boxesExpected < boxes.size()) {
    const ShownBox& box = boxes[c.boxesExpected];
    Fail(std::to_string(boxes.size() - c.boxesExpected) + " box(es) shown, the first " +
         Quoted(box.prompt) + " titled " + Quoted(box.title));
  }
}

// The editor's own commands (View Object, Insert Module ...) in the order they ran, as
// "<command>: <what it acted on>".
void EditorCommand(Context& c, const Command& command) {
  const std::vector<std::string> log = c.editor.CommandLog();
  if (c.commandsExpected == log.size()) {
    Fail("the editor ran no command; expected " + Quoted(command.args[0]));
  }
  const std::string& ran = log[c.commandsExpected++];
  if (ran != command.args[0]) Fail("the editor ran " + Quoted(ran));
}

void NoEditorCommand(Context& c, const Command&) {
  const std::vector<std::string> log = c.editor.CommandLog();
  if (c.commandsExpected < log.size()) {
    Fail("the editor ran " + std::to_string(log.size() - c.commandsExpected) +
         " command(s), the first " + Quoted(log[c.commandsExpected]));
  }
}

void Code(Context& c, const Command& command) {
  const std::vector<std::string> lines = c.editor.CodeLines(command.args[0], command.args[1]);
  std::string actual;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) actual += '\n';
    actual += lines[i];
  }
  ExpectText("the code of " + command.args[0] + "." + command.args[1], *command.text, actual);
}

// The file as the editor writes its exports: Windows-1252 with CR LF.
void File(Context& c, const Command& command) {
  const std::filesystem::path path = c.paths.ResolvePath(command.args[0]);
  if (!std::filesystem::is_regular_file(path))
    Fail("there is no file " + c.paths.Resolve(command.args[0]));
  const std::string text = Windows1252ToUtf8(ReadWholeFile(path));
  std::string actual;
  actual.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    actual += text[i];
  }
  ExpectText("the file " + command.args[0], *command.text, actual);
}

void NoFile(Context& c, const Command& command) {
  std::error_code ignored;
  if (std::filesystem::exists(c.paths.ResolvePath(command.args[0]), ignored)) {
    Fail("there is a file " + c.paths.Resolve(command.args[0]));
  }
}

void Window(Context& c, const Command& command) {
  const bool visible = Choice(command.args[0], {"visible", "hidden"}) == 0;
  const bool actual = c.toolWindow.Visible();
  if (actual != visible) {
    Fail("the tool window " + c.toolWindow.Caption() + " is " + (actual ? "visible" : "hidden"));
  }
}

void Caret(Context& c, const Command& command) {
  const std::optional<host::Selection> pane =
      c.editor.PaneSelection(command.args[0], command.args[1]);
  const int32_t line = IntArg(command.args[2], "LINE");
  const int32_t column = IntArg(command.args[3], "COLUMN");
  if (!pane) Fail(command.args[1] + " has no code pane yet");
  const host::Selection& selection = *pane;
  if (selection.startLine != line || selection.startColumn != column) {
    Fail("the caret of " + command.args[1] + " is at line " + std::to_string(selection.startLine) +
         ", column " + std::to_string(selection.startColumn));
  }
}

void ActiveProject(Context& c, const Command& command) {
  const std::string actual = c.editor.ActiveProject().value_or("none");
  if (actual != command.args[0]) Fail("the active project is " + actual);
}

void ToolbarButton(Context& c, const Command& command) {
  const bool enabled = Choice(command.args[1], {"enabled", "disabled"}) == 0;
  const std::optional<bool> actual = c.toolWindow.ButtonEnabled(command.args[0]);
  if (!actual) Fail("the toolbar has no button " + command.args[0]);
  if (*actual != enabled) {
    Fail("the button " + command.args[0] + " is " + (*actual ? "enabled" : "disabled"));
  }
}

// The state word of expect popup and expect menu, and whether the control is in that state.
bool InState(const MenuItemState& control, std::size_t state) {
  switch (state) {
    case 0:
      return control.enabled;
    case 1:
      return !control.enabled;
    case 2:
      return control.visible;
    default:
      return !control.visible;
  }
}

std::string StateOf(const MenuItemState& control, std::size_t state) {
  if (state < 2) return control.enabled ? "enabled" : "disabled";
  return control.visible ? "visible" : "hidden";
}

std::string Path(std::span<const std::string> captions) {
  std::string path;
  for (const std::string& caption : captions) path += (path.empty() ? "" : " > ") + caption;
  return path;
}

// expect popup CAPTION [CAPTION ...] enabled|disabled|visible|hidden, on the popup shown last.
void PopupItem(Context& c, const Command& command) {
  const std::size_t state =
      Choice(command.args.back(), {"enabled", "disabled", "visible", "hidden"});
  const std::optional<std::string> menu = c.toolWindow.ShownMenu();
  if (!menu) Fail("no popup menu has been shown");
  const std::span<const std::string> captions(command.args.data(), command.args.size() - 1);
  const MenuItemState item = c.toolWindow.ShownMenuItem(captions);
  if (!InState(item, state)) Fail(*menu + " > " + Path(captions) + " is " + StateOf(item, state));
}

// expect menu CAPTION [CAPTION ...] enabled|disabled|visible|hidden|absent: a control of the
// editor's bars, named as menu names it.
void MenuItem(Context& c, const Command& command) {
  const std::size_t state =
      Choice(command.args.back(), {"enabled", "disabled", "visible", "hidden", "absent"});
  const std::span<const std::string> captions(command.args.data(), command.args.size() - 1);
  if (state == 4) {
    try {
      c.editor.MenuItem(captions);
    } catch (const ScenarioFailed&) {
      return;
    }
    Fail(Path(captions) + " is there");
  }
  const MenuItemState control = c.editor.MenuItem(captions);
  if (!InState(control, state)) Fail(Path(captions) + " is " + StateOf(control, state));
}

// expect failure NUMBER ["TEXT"]: the oldest failure the editor caught from add-in code.
void Failure(Context& c, const Command& command) {
  const int32_t number = IntArg(command.args[0], "NUMBER");
  if (c.caught.empty()) Fail("the editor caught no failure from add-in code");
  const Context::Caught caught = c.caught.front();
  c.caught.pop_front();
  const Error& error = caught.failure.error;
  if (error.number != number || (command.args.size() > 1 && error.description != command.args[1])) {
    Fail("the editor caught error " + std::to_string(error.number) + " " +
         Quoted(error.description) + " in " + caught.failure.where);
  }
}

void PrintTree(Context& c, const Command& command) {
  if (command.args.empty()) {
    c.output += DrawTree(c.toolWindow.TreeRows());
  } else {
    Choice(command.args[0], {"json"});
    c.output += TreeJson(c.toolWindow.TreeRows());
  }
  if (!c.output.empty() && !c.output.ends_with('\n')) c.output += '\n';
}

bool IsNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// print code [PROJECT] COMPONENT [FROM [TO]]: the lines with the numbers caret and insert take,
// in the active project unless one is named (a component's name never starts with a digit).
void PrintCode(Context& c, const Command& command) {
  const bool named = command.args.size() > 1 && !IsNumber(command.args[1]);
  if (command.args.size() > (named ? 4u : 3u)) {
    Fail("wrong arguments; usage: print code [PROJECT] COMPONENT [FROM [TO]]");
  }
  std::string project;
  if (named) {
    project = command.args[0];
  } else if (const std::optional<std::string> active = c.editor.ActiveProject()) {
    project = *active;
  } else {
    Fail("no project is active: name the project before the component");
  }
  const std::string& component = command.args[named ? 1 : 0];
  const std::vector<std::string> lines = c.editor.CodeLines(project, component);
  const std::size_t first = named ? 2 : 1;
  const auto size = static_cast<int32_t>(lines.size());
  const int32_t from = command.args.size() > first ? IntArg(command.args[first], "FROM") : 1;
  const int32_t to = command.args.size() > first + 1 ? IntArg(command.args[first + 1], "TO") : size;
  if (from < 1 || to < from || to > size) {
    Fail("lines " + std::to_string(from) + " to " + std::to_string(to) + " are not all in " +
         component + ", which has " + std::to_string(size));
  }
  const std::size_t width = std::to_string(to).size();
  for (int32_t line = from; line <= to; ++line) {
    const std::string number = std::to_string(line);
    c.output += std::string(width - number.size(), ' ') + number + "  " +
                lines[static_cast<std::size_t>(line - 1)] + "\n";
  }
}

void PrintState(Context& c, const Command&) {
  c.output += c.editor.State();
  if (!c.output.empty() && !c.output.ends_with('\n')) c.output += '\n';
}

constexpr std::array kCommands{
    CommandEntry{"expect tree", "<<END", 0, 0, TextArg::kRequired, Tree,
                 "checks the tree as drawn, against the lines up to END", "expect tree <<END"},
    CommandEntry{"expect selected", "KEY|none", 1, 1, TextArg::kNone, Selected,
                 "checks the selected node", "expect selected modBudget"},
    CommandEntry{"expect image", "KEY IMAGE", 2, 2, TextArg::kNone, Image,
                 "checks the node's image, which the drawn tree does not show",
                 "expect image modReport Modules"},
    CommandEntry{"expect box", "\"TEXT\" [title \"TITLE\"] [style N]", 0, 5, TextArg::kOptional,
                 Box, "checks the next message box shown since the last expect box",
                 "expect box \"Remove the code of \"\"Pause\"\"?\" style 33"},
    CommandEntry{"expect no-box", "", 0, 0, TextArg::kNone, NoBox,
                 "checks that no box was shown since the last expect box", "expect no-box"},
    CommandEntry{"expect command", "\"COMMAND: TARGET\"", 1, 1, TextArg::kNone, EditorCommand,
                 "checks the next of the editor's own commands that ran since the last one",
                 "expect command \"Insert Module: Module1\""},
    CommandEntry{"expect no-command", "", 0, 0, TextArg::kNone, NoEditorCommand,
                 "checks that no editor command ran since the last one", "expect no-command"},
    CommandEntry{"expect code", "PROJECT COMPONENT <<END", 2, 2, TextArg::kRequired, Code,
                 "checks the component's code against the lines up to END",
                 "expect code BudgetTool modScratch <<END"},
    CommandEntry{"expect file", "PATH <<END", 1, 1, TextArg::kRequired, File,
                 "checks a file, read as the editor exports: Windows-1252, CR LF",
                 "expect file modReport.bas <<END"},
    CommandEntry{"expect no-file", "PATH", 1, 1, TextArg::kNone, NoFile,
                 "checks that nothing is at PATH", "expect no-file modReport.bas"},
    CommandEntry{"expect window", "visible|hidden", 1, 1, TextArg::kNone, Window,
                 "checks whether the add-in's tool window shows", "expect window visible"},
    CommandEntry{"expect caret", "PROJECT COMPONENT LINE COLUMN", 4, 4, TextArg::kNone, Caret,
                 "checks where the selection of the component's code pane starts",
                 "expect caret BudgetTool modReport 8 1"},
    CommandEntry{"expect active-project", "NAME|none", 1, 1, TextArg::kNone, ActiveProject,
                 "checks the editor's active project", "expect active-project BudgetTool"},
    CommandEntry{"expect toolbar", "BUTTONKEY enabled|disabled", 2, 2, TextArg::kNone,
                 ToolbarButton, "checks a button of the tool window's toolbar",
                 "expect toolbar \"View Object\" disabled"},
    CommandEntry{"expect popup", "CAPTION [CAPTION ...] enabled|disabled|visible|hidden", 2,
                 kAnyCount, TextArg::kNone, PopupItem,
                 "checks an item of the context menu shown last",
                 "expect popup \"View Object\" disabled"},
    CommandEntry{"expect menu", "CAPTION [CAPTION ...] enabled|disabled|visible|hidden|absent", 2,
                 kAnyCount, TextArg::kNone, MenuItem,
                 "checks an item of the editor's menus, named as menu names it",
                 "expect menu Add-Ins \"Qel Trevlin\" visible"},
    CommandEntry{"expect failure", "NUMBER [\"DESCRIPTION\"]", 1, 2, TextArg::kNone, Failure,
                 "takes the oldest failure the editor caught from the add-in and checks its number",
                 "expect failure 5"},
    CommandEntry{"print tree", "[json]", 0, 1, TextArg::kNone, PrintTree,
                 "shows the tree, each node numbered as click and the others take it; json: the "
                 "whole tree with every node's key",
                 "print tree", kForUser},
    CommandEntry{"print code", "[PROJECT] COMPONENT [FROM [TO]]", 1, 4, TextArg::kNone, PrintCode,
                 "shows the component's lines with the numbers that caret takes, of the active "
                 "project unless one is named",
                 "print code modReport 1 12", kForUser},
    CommandEntry{"print state", "", 0, 0, TextArg::kNone, PrintState,
                 "shows the editor's whole state: projects, windows, command bars, add-ins, "
                 "commands and boxes",
                 "print state"},
};

}  // namespace

std::span<const CommandEntry> ExpectCommandEntries() {
  return kCommands;
}

}  // namespace trevlin::scenario
