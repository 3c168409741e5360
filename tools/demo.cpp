// The demonstration's steps, each a caption and scenario commands that end in the tree they
// show, run in one session on the examples folder.
#include "tools/demo.h"

#include <array>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "scenario/scenario_parser.h"
#include "scenario/scenario_runner.h"
#include "tools/command_line.h"
#include "tools/register_trevlin.h"
#include "tools/shell_prompts.h"

namespace trevlin::tools {

namespace {

struct Step {
  std::string_view caption;
  // In the scenario language, with {folder} for the example's folder and {project} for the
  // project's key; the expects hold the caption true.
  std::string_view commands;
};

constexpr std::string_view kProjectKey = R"(BudgetTool(C:\Users\Ann\Documents\Budget 2026.xlsm))";

constexpr std::array kSteps{
    Step{"The editor opens the example project excel-budget, the Excel workbook BudgetTool, and\n"
         "starts with the Trevlin add-in connected. Its tool window waits hidden until the\n"
         "watcher's first tick, 500 ms later, builds the tree and shows it: the project and its\n"
         "folders, each folder closed.",
         "open {folder}\n"
         "start\n"
         "expect window hidden\n"
         "wait 500\n"
         "expect window visible\n"},
    Step{"The user clicks into the declarations of the module modReport. The tracking tick,\n"
         "every 100 ms, follows the caret: it opens the module's folder, lists the module's\n"
         "procedures and selects the node of the code that holds the caret.",
         "caret BudgetTool modReport 4\n"
         "wait 200\n"
         "expect selected \"{project}..modReport..(Declaration)\"\n"},
    Step{"The caret moves on into the Property Get of ReportTitle; the tick selects that node,\n"
         "one of the two the property has.",
         "caret BudgetTool modReport 8 9\n"
         "wait 200\n"
         "expect selected \"{project}..modReport..ReportTitle (Property Get)\"\n"},
    Step{"And into the Sub AddExpense.",
         "caret BudgetTool modReport 23 5\n"
         "wait 200\n"
         "expect selected \"{project}..modReport..AddExpense\"\n"},
    Step{"The user right-clicks AddExpense and picks Insert, Module from the add-in's context\n"
         "menu. The editor adds Module1 to the project, and the new module's node appears in\n"
         "Modules, selected.",
         "right-click \"{project}..modReport..AddExpense\"\n"
         "popup \"I&nsert\" \"&Module\"\n"
         "expect command \"Insert Module: Module1\"\n"
         "wait 500\n"
         "expect selected \"{project}..Module1\"\n"},
    Step{"The caret goes into the Sub Pause of modBudget; the tick lists that module and\n"
         "selects Pause.",
         "caret BudgetTool modBudget 131\n"
         "wait 200\n"
         "expect selected \"{project}..modBudget..Pause\"\n"},
    Step{"The user right-clicks Pause and picks Remove Pause: the add-in asks first, the user\n"
         "answers OK, and the procedure's code and its node are gone. At its next tick the\n"
         "tracking selects the procedure that now holds the caret.",
         "right-click \"{project}..modBudget..Pause\"\n"
         "answer OK\n"
         "popup \"&Remove Pause\"\n"
         "expect box \"Remove the code of \"\"Pause\"\"?\"\n"
         "wait 200\n"
         "expect selected \"{project}..modBudget..EntriesCounted\"\n"},
};

// The path as the user would type it here: relative when it is below the current folder, with
// forward slashes, which the scenario language and every system's shell take.
std::string Shown(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path relative =
      std::filesystem::proximate(path, std::filesystem::current_path(ec), ec);
  const bool below = !ec && !relative.empty() && *relative.begin() != "..";
  const std::u8string shown = (below ? relative : path).generic_u8string();
  return std::string(shown.begin(), shown.end());
}

// An argument of the scenario language.
std::string Argument(const std::string& text) {
  if (text.find_first_of(" \t\"#") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void Replace(std::string& text, std::string_view placeholder, std::string_view value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

std::string Commands(const Step& step, const std::string& folder) {
  std::string commands(step.commands);
  Replace(commands, "{folder}", Argument(folder));
  Replace(commands, "{project}", kProjectKey);
  return commands;
}

// A word for a POSIX shell.
std::string Quoted(const std::string& text) {
  if (text.find_first_of(" \t'\"$\\") == std::string::npos) return text;
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The step's commands as they would be typed in the shell; the expects are the demo's own.
void Typed(std::ostream& out, std::size_t number, std::string_view commands) {
  const std::string indent(std::to_string(number).size() + 2, ' ');
  std::size_t start = 0;
  while (start < commands.size()) {
    std::size_t end = commands.find('\n', start);
    if (end == std::string_view::npos) end = commands.size();
    const std::string_view line = commands.substr(start, end - start);
    if (!line.starts_with("expect ")) out << indent << "trevlin> " << line << "\n";
    start = end + 1;
  }
  out << "\n";
}

void Caption(std::ostream& out, std::size_t number, std::string_view caption) {
  const std::string indent(std::to_string(number).size() + 2, ' ');
  out << number << ". ";
  std::size_t start = 0;
  while (start < caption.size()) {
    std::size_t end = caption.find('\n', start);
    if (end == std::string_view::npos) end = caption.size();
    if (start > 0) out << indent;
    out << caption.substr(start, end - start) << "\n";
    start = end + 1;
  }
  out << "\n";
}

}  // namespace

int RunDemo(const DemoOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<scenario::ScenarioSession> session;
  try {
    std::error_code ec;
    session.emplace(std::filesystem::current_path(ec), SimulatedTrevlin());
  } catch (const RuntimeError& raised) {
    err << "trevlin demo: the editor could not be set up: " << raised.error().description << "\n";
    return kExitFailed;
  }
  out << "Trevlin in the simulated VBA editor: the explorer's tree as the add-in keeps it, step\n"
         "by step, on the example projects in "
      << Shown(options.examples) << ".\n\n";

  const std::string folder = Shown(options.examples / "excel-budget");
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    const Step& step = kSteps[i];
    const std::string commands = Commands(step, folder);
    Caption(out, i + 1, step.caption);
    Typed(out, i + 1, commands);
    const scenario::ParsedScenario parsed = scenario::ParseScenario(commands);
    scenario::UserAndClock& user = session->backend().user();
    const std::size_t boxes = user.Boxes().size();
    std::optional<scenario::ScenarioFailure> failure;
    for (const scenario::ScenarioCommand& command : parsed.commands) {
      if ((failure = session->Run(command))) break;
    }
    if (!failure) failure = session->Run({0, "print", {"tree"}, {}});
    if (failure) {
      out << std::flush;
      err << "trevlin demo: the add-in did not do what step " << i + 1
          << " says: " << scenario::FormatFailure("step " + std::to_string(i + 1), *failure);
      return kExitFailed;
    }
    const std::vector<scenario::ShownBox> shown = user.Boxes();
    for (std::size_t b = boxes; b < shown.size(); ++b) {
      out << "The add-in shows a " << DescribeBox(shown[b]) << "The user answers "
          << AnswerName(shown[b].answer) << ".\n\n";
    }
    out << session->TakeOutput() << "\n";
  }

  if (const std::optional<scenario::ScenarioFailure> failure = session->Finish()) {
    err << "trevlin demo: " << scenario::FormatFailure("the end", *failure);
    return kExitFailed;
  }
  out << "Go on in the shell, where you type such commands yourself (help lists them, quit\n"
         "leaves):\n\n  "
      << Quoted(options.program) << " shell " << Quoted(folder) << "\n";
  return kExitOk;
}

}  // namespace trevlin::tools
