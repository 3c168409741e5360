// The shell's loop: built-in words, texts over several lines, the session's commands and what
// each one changed.
#include "tools/shell.h"

#include <filesystem>
#include <optional>

#include "scenario/scenario_parser.h"
#include "scenario/scenario_paths.h"
#include "sim/backend/sim_backend.h"
#include "sim/controls/sim_tree_view.h"
#include "sim/editor/command_bars.h"
#include "tools/command_line.h"
#include "tools/open_folders.h"
#include "tools/register_trevlin.h"
#include "tools/shell_help.h"
#include "tools/shell_prompts.h"
#include "tools/tool_window_tree.h"

namespace trevlin::tools {

namespace {

constexpr std::string_view kPrompt = "trevlin> ";
constexpr std::string_view kMorePrompt = "... ";

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The parser's complaint about a text whose closing line has not come yet.
bool AwaitsText(const scenario::ParsedScenario& parsed) {
  return parsed.errors.size() == 1 &&
         parsed.errors.front().message.find(" has no closing ") != std::string::npos;
}

// The visible items of a context menu, a submenu's items below it, with the captions that the
// popup command takes.
void DescribeMenu(const sim::SimCommandBar& bar, int depth, std::string& text) {
  for (const auto& control : bar.controls().list()) {
    if (!control->visible()) continue;
    text.append(static_cast<std::size_t>(depth) * 2 + 2, ' ');
    text += "\"" + control->caption() + "\"";
    if (!control->enabled()) text += " (disabled)";
    text += "\n";
    if (control->menu() != nullptr) DescribeMenu(*control->menu(), depth + 1, text);
  }
}

}  // namespace

Shell::Shell(LineReader& reader, std::ostream& out, std::ostream& err)
    : reader_(reader),
      out_(out),
      err_(err),
      session_(std::make_unique<scenario::ScenarioSession>(
          std::filesystem::current_path(), [this](const std::filesystem::path& workFolder) {
            auto backend = std::make_unique<sim::SimBackend>(workFolder, RegisterTrevlin);
            editor_ = &backend->simulation();
            return backend;
          })) {
  sim::ScriptedUser& user = editor_->user();
  sim::ScriptedUser::BoxAsker askBox = BoxPrompt(reader_, out_);
  sim::ScriptedUser::DialogAsker askDialog = DialogPrompt(
      reader_, out_, [this](std::string_view file) { return session_->paths().Resolve(file); });
  user.SetAskers(
      [this, &user, askBox = std::move(askBox)](const sim::ScriptedUser::BoxRecord& box) {
        askedBoxes_.insert(user.boxes().size());
        return askBox(box);
      },
      [this, &user,
       askDialog = std::move(askDialog)](const sim::ScriptedUser::DialogRecord& dialog) {
        askedDialogs_.insert(user.dialogs().size() - 1);
        return askDialog(dialog);
      });
}

Shell::~Shell() {
  editor_->user().SetAskers({}, {});
}

int Shell::Run(std::span<const std::string> dirs) {
  out_ << "Trevlin shell: the simulated VBA editor with the Trevlin add-in. Type help for the\n"
          "commands, quit to leave.\n";
  if (dirs.empty()) {
    out_ << "The editor has not started: open projects, arm faults, then start.\n";
  } else {
    Progress progress(err_, IsTerminal(err_));
    if (!OpenProjectFolders(*editor_, dirs, {}, "shell", err_, progress)) failed_ = true;
    RunCommand({0, "start", {}, {}});
    RunCommand({0, "wait", {"500"}, {}});
  }

  while (const std::optional<std::string> line = reader_.ReadLine(kPrompt)) {
    if (!RunLine(*line)) break;
  }
  if (const std::optional<scenario::ScenarioFailure> failure = session_->Finish()) {
    Failed(failure->message);
  }
  return failed_ ? kExitFailed : kExitOk;
}

bool Shell::RunLine(const std::string& line) {
  ++lines_;
  const std::string_view trimmed = Trimmed(line);
  if (trimmed.empty() || trimmed.starts_with('#')) return true;
  reader_.AddHistory(line);
  history_.push_back(line);
  if (trimmed == "quit" || trimmed == "exit") return false;
  if (trimmed == "history") {
    for (std::size_t i = 0; i < history_.size(); ++i) {
      out_ << "  " << i + 1 << "  " << history_[i] << "\n";
    }
    return true;
  }
  if (trimmed == "help" || trimmed.starts_with("help ")) {
    const std::string_view word = Trimmed(trimmed.substr(4));
    const std::string help = ShellHelp(word);
    out_ << (help.empty() ? "no command starts with " + std::string(word) + "\n" : help);
    return true;
  }

  std::string text = line;
  scenario::ParsedScenario parsed = scenario::ParseScenario(text);
  while (AwaitsText(parsed)) {
    const std::optional<std::string> more = reader_.ReadLine(kMorePrompt);
    if (!more) break;
    ++lines_;
    text += "\n" + *more;
    parsed = scenario::ParseScenario(text);
  }
  if (!parsed.errors.empty()) {
    Failed(parsed.errors.front().message);
    return true;
  }
  for (scenario::ScenarioCommand& command : parsed.commands) {
    command.line = lines_;
    RunCommand(std::move(command));
  }
  return true;
}

void Shell::RunCommand(scenario::ScenarioCommand command) {
  const std::optional<scenario::ScenarioFailure> failure = session_->Run(command);
  out_ << session_->TakeOutput();
  if (failure) Failed(failure->message, failure->diff);
  ShowChanges();
}

void Shell::ShowChanges() {
  scenario::Backend& backend = session_->backend();
  // A failure that escaped the add-in is shown now and taken, so the next command runs.
  const std::vector<scenario::CaughtFailure> failures = backend.editor().CaughtFailures();
  for (; failures_ < failures.size(); ++failures_) {
    const scenario::CaughtFailure& caught = failures[failures_];
    Failed("the add-in failed in " + caught.where + ": error " +
           std::to_string(caught.error.number) + ": " + caught.error.description);
    session_->Run({lines_, "expect", {"failure", std::to_string(caught.error.number)}, {}});
  }

  const std::vector<scenario::ShownBox> boxes = backend.user().Boxes();
  for (; boxes_ < boxes.size(); ++boxes_) {
    if (askedBoxes_.contains(boxes_)) continue;
    const scenario::ShownBox& box = boxes[boxes_];
    out_ << DescribeBox(box) << "answered " << AnswerName(box.answer) << "\n";
  }
  const std::vector<scenario::ShownDialog> dialogs = backend.user().Dialogs();
  for (; dialogs_ < dialogs.size(); ++dialogs_) {
    if (askedDialogs_.contains(dialogs_)) continue;
    const scenario::ShownDialog& dialog = dialogs[dialogs_];
    out_ << DescribeDialog(dialog);
    if (dialog.confirmed) {
      out_ << "chose";
      for (const std::string& file : dialog.files) out_ << " " << file;
      out_ << "\n";
    } else {
      out_ << "cancelled\n";
    }
  }

  if (editor_->PopupsShown() != popups_) {
    popups_ = editor_->PopupsShown();
    if (const Ref<sim::SimCommandBar> popup = editor_->OpenPopup(); !popup.IsNothing()) {
      std::string menu;
      DescribeMenu(*popup, 0, menu);
      out_ << "context menu (popup CAPTION ... picks an item):\n" << menu;
    }
  }

  const sim::SimTreeView* tree = ToolWindowTree(*editor_);
  const std::string drawn = tree != nullptr ? tree->Render() : std::string();
  if (drawn != tree_) {
    tree_ = drawn;
    out_ << (drawn.empty() ? "the tree is empty\n" : drawn);
  }
}

void Shell::Failed(const std::string& message, const std::string& diff) {
  out_ << std::flush;
  err_ << scenario::FormatFailure("trevlin shell", scenario::ScenarioFailure{0, message, diff})
       << std::flush;
  failed_ = true;
}

}  // namespace trevlin::tools
