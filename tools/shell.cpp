// The shell's loop: built-in words, texts over several lines, the session's commands, what each
// one changed, and time passing between them.
#include "tools/shell.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "scenario/scenario_failed.h"
#include "scenario/scenario_parser.h"
#include "scenario/scenario_paths.h"
#include "scenario/text_diff.h"
#include "sim/backend/sim_backend.h"
#include "sim/controls/sim_tree_view.h"
#include "sim/editor/code_module.h"
#include "sim/editor/code_pane.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/window.h"
#include "tools/command_line.h"
#include "tools/open_folders.h"
#include "tools/register_trevlin.h"
#include "tools/shell_completion.h"
#include "tools/shell_help.h"
#include "tools/shell_prompts.h"
#include "tools/tool_window_tree.h"

namespace trevlin::tools {

namespace {

constexpr std::string_view kPrompt = "trevlin> ";
constexpr std::string_view kMorePrompt = "... ";
// The longest stretch of time one catch-up lets pass: the add-in's timers tick every 100 and
// 500 ms, and a few seconds more would only tick them again with nothing new.
constexpr int64_t kLongestCatchUp = 5000;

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

// Each line of the drawn tree after its number, which the commands take for the node.
std::string Numbered(std::string_view drawn) {
  const auto count = static_cast<std::size_t>(std::count(drawn.begin(), drawn.end(), '\n'));
  const std::size_t width = std::to_string(count).size();
  std::string text;
  std::size_t number = 0;
  for (std::size_t start = 0; start < drawn.size();) {
    std::size_t end = drawn.find('\n', start);
    if (end == std::string_view::npos) end = drawn.size();
    const std::string label = std::to_string(++number);
    text.append(width - label.size(), ' ');
    text += label + " ";
    text += drawn.substr(start, end - start);
    text += "\n";
    start = end + 1;
  }
  return text;
}

// The lines of the tree that are new or changed, with their numbers, and how many fewer there
// are: what a command changed, without the rest of a tree that may be thousands of lines long.
std::string ChangedLines(std::string_view before, std::string_view after) {
  if (before.empty()) return Numbered(after);
  const auto count = static_cast<std::size_t>(std::count(after.begin(), after.end(), '\n'));
  const std::size_t width = std::to_string(count).size();
  const std::string diff = scenario::LineDiff(before, after);
  std::string text;
  std::size_t number = 0, removed = 0, added = 0;
  for (std::size_t start = 0; start < diff.size();) {
    const std::size_t end = diff.find('\n', start);
    const std::string_view line = std::string_view(diff).substr(start, end - start);
    start = end + 1;
    if (line.starts_with("- ")) {
      ++removed;
      continue;
    }
    ++number;
    if (!line.starts_with("+ ")) continue;
    ++added;
    const std::string label = std::to_string(number);
    text.append(width - label.size(), ' ');
    text += label + " ";
    text += line.substr(2);
    text += "\n";
  }
  // A changed line is one removed and one added: only what is left over went.
  if (removed > added) {
    const std::size_t gone = removed - added;
    text += "(" + std::to_string(gone) + (gone == 1 ? " line" : " lines") +
            " gone; print tree shows the whole tree)\n";
  }
  return text;
}

// "the editor ran View Code on modReport", from the editor's log entry "View Code: modReport".
std::string Ran(std::string_view entry) {
  const std::size_t colon = entry.find(": ");
  if (colon == std::string_view::npos || colon + 2 == entry.size()) {
    return "the editor ran " + std::string(entry.substr(0, colon)) + "\n";
  }
  return "the editor ran " + std::string(entry.substr(0, colon)) + " on " +
         std::string(entry.substr(colon + 2)) + "\n";
}

}  // namespace

Shell::Shell(LineReader& reader, std::ostream& out, std::ostream& err, ShellOptions options)
    : reader_(reader),
      out_(out),
      err_(err),
      options_(std::move(options)),
      session_(std::make_unique<scenario::ScenarioSession>(
          std::filesystem::current_path(),
          [this](const std::filesystem::path&) {
            // The user's own folder, not $TMP: what the user exports stays after quit.
            auto backend =
                std::make_unique<sim::SimBackend>(std::filesystem::current_path(), RegisterTrevlin);
            editor_ = &backend->simulation();
            return backend;
          },
          options_.verbose ? scenario::ErrorWording::kNumbered : scenario::ErrorWording::kPlain)) {
  session_->AssistTheUser();
  sim::ScriptedUser& user = editor_->user();
  sim::ScriptedUser::BoxAsker askBox = BoxPrompt(reader_, out_, options_.verbose);
  sim::ScriptedUser::DialogAsker askDialog = DialogPrompt(
      reader_, out_, [this](std::string_view file) { return session_->paths().Resolve(file); });
  user.SetAskers(
      [this, &user, askBox = std::move(askBox)](const sim::ScriptedUser::BoxRecord& box) {
        Out();
        askedBoxes_.insert(user.boxes().size());
        return askBox(box);
      },
      [this, &user,
       askDialog = std::move(askDialog)](const sim::ScriptedUser::DialogRecord& dialog) {
        Out();
        askedDialogs_.insert(user.dialogs().size() - 1);
        return askDialog(dialog);
      });
}

Shell::~Shell() {
  editor_->user().SetAskers({}, {});
}

std::ostream& Shell::Out() {
  if (makeRoom_ != nullptr) (*makeRoom_)();
  return out_;
}

std::ostream& Shell::Err() {
  if (makeRoom_ != nullptr) (*makeRoom_)();
  out_ << std::flush;
  return err_;
}

int Shell::Run(std::span<const std::string> dirs) {
  if (reader_.interactive()) {
    out_ << "Trevlin shell: the simulated VBA editor with the Trevlin add-in. Type help for the\n"
            "commands, help COMMAND for one of them, quit to leave. Tab completes.\n";
  }
  reader_.SetCompleter([this](std::string_view line) { return Complete(line); });
  if (options_.wallClock) {
    reader_.SetIdleWork([this](const std::function<void()>& makeRoom) {
      makeRoom_ = &makeRoom;
      FollowWallClock();
      makeRoom_ = nullptr;
    });
  }
  if (dirs.empty()) {
    if (reader_.interactive()) {
      out_ << "The editor has not started: open projects, arm faults, then start.\n";
    }
  } else {
    Progress progress(err_, IsTerminal(err_));
    OpenOptions open;
    open.command = "shell";
    open.verbose = options_.verbose;
    if (!OpenProjectPaths(*editor_, dirs, open, err_, progress).ok) failed_ = true;
    RunCommand({0, "start", {}, {}});
    RunCommand({0, "wait", {"500"}, {}});
  }
  // What the session's start did is the state the commands' changes are told from.
  reporting_ = true;
  if (options_.wallClock) followed_ = (*options_.wallClock)();

  while (const std::optional<std::string> line = reader_.ReadLine(kPrompt)) {
    FollowWallClock();
    if (!RunLine(*line)) break;
  }
  reader_.SetIdleWork({});
  if (std::optional<scenario::ScenarioFailure> failure = session_->Finish()) Failed(*failure);
  return failed_ ? kExitFailed : kExitOk;
}

void Shell::FollowWallClock() {
  if (!options_.wallClock) return;
  const auto now = (*options_.wallClock)();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - followed_);
  followed_ = now;
  const int64_t ms = std::min<int64_t>(elapsed.count(), kLongestCatchUp);
  if (ms <= 0) return;
  RunCommand({lines_, "wait", {std::to_string(ms)}, {}});
  // The time the add-in took is not the user's.
  followed_ = (*options_.wallClock)();
}

bool Shell::RunLine(const std::string& line) {
  ++lines_;
  const std::string_view trimmed = Trimmed(line);
  if (trimmed.empty() || trimmed.starts_with('#')) return true;
  reader_.AddHistory(std::string(trimmed));
  history_.push_back(line);
  if (trimmed == "quit" || trimmed == "exit") return false;
  if (trimmed == "history") {
    for (std::size_t i = 0; i < history_.size(); ++i) {
      Out() << "  " << i + 1 << "  " << history_[i] << "\n";
    }
    return true;
  }
  if (trimmed == "help" || trimmed.starts_with("help ")) {
    const std::string_view word = Trimmed(trimmed.substr(4));
    const std::string help = ShellHelp(word);
    Out() << (help.empty() ? "no command starts with " + std::string(word) + "\n" : help);
    return true;
  }

  std::string text = line;
  scenario::ParsedScenario parsed = scenario::ParseScenario(text);
  const int32_t first = lines_;
  while (AwaitsText(parsed)) {
    const std::optional<std::string> more = reader_.ReadLine(kMorePrompt);
    if (!more) break;
    ++lines_;
    text += "\n" + *more;
    parsed = scenario::ParseScenario(text);
  }
  if (!parsed.errors.empty()) {
    Failed({first + parsed.errors.front().line - 1, parsed.errors.front().message, {}});
    return true;
  }
  for (scenario::ScenarioCommand& command : parsed.commands) {
    command.line = first + command.line - 1;
    if (command.name == "print" && command.args == std::vector<std::string>{"tree"}) {
      // The shell's tree carries the numbers its commands take.
      try {
        Out() << Numbered(scenario::DrawTree(session_->backend().toolWindow().TreeRows()));
      } catch (const scenario::ScenarioFailed& failed) {
        Failed({command.line, "print tree: " + failed.message(), {}});
      }
      continue;
    }
    RunCommand(std::move(command));
  }
  return true;
}

void Shell::RunCommand(scenario::ScenarioCommand command) {
  const std::optional<scenario::ScenarioFailure> failure = session_->Run(command);
  if (std::string printed = session_->TakeOutput(); !printed.empty()) Out() << printed;
  if (failure) Failed(*failure);
  ShowChanges();
}

void Shell::ShowChanges() {
  scenario::Backend& backend = session_->backend();
  // A failure that escaped the add-in is shown now and taken, so the next command runs.
  const std::vector<scenario::CaughtFailure> failures = backend.editor().CaughtFailures();
  for (; failures_ < failures.size(); ++failures_) {
    const scenario::CaughtFailure& caught = failures[failures_];
    std::string message = "the add-in failed in " + caught.where + ": " + caught.error.description;
    if (options_.verbose) message += " (error " + std::to_string(caught.error.number) + ")";
    Failed({lines_, message, {}});
    session_->Run({lines_, "expect", {"failure", std::to_string(caught.error.number)}, {}});
  }

  const std::vector<scenario::ShownBox> boxes = backend.user().Boxes();
  for (; boxes_ < boxes.size(); ++boxes_) {
    if (askedBoxes_.contains(boxes_)) continue;
    const scenario::ShownBox& box = boxes[boxes_];
    Out() << DescribeBox(box, options_.verbose) << "answered " << AnswerName(box.answer) << "\n";
  }
  const std::vector<scenario::ShownDialog> dialogs = backend.user().Dialogs();
  for (; dialogs_ < dialogs.size(); ++dialogs_) {
    const scenario::ShownDialog& dialog = dialogs[dialogs_];
    // A file chosen in a save dialog that is there now was written: an export says where.
    std::string written;
    for (const std::string& file :
         dialog.confirmed&& dialog.save ? dialog.files : std::vector<std::string>{}) {
      std::filesystem::path path = std::filesystem::path(file);
      if (path.is_relative() && !dialog.initialDir.empty()) path = dialog.initialDir / path;
      std::error_code ec;
      if (std::filesystem::is_regular_file(path, ec)) written += "wrote " + file + "\n";
    }
    if (askedDialogs_.contains(dialogs_)) {
      Out() << written;
      continue;
    }
    std::string text = DescribeDialog(dialog);
    if (dialog.confirmed) {
      text += "chose";
      for (const std::string& file : dialog.files) text += " " + file;
      text += "\n" + written;
    } else {
      text += "cancelled\n";
    }
    Out() << text;
  }

  if (editor_->PopupsShown() != popups_) {
    popups_ = editor_->PopupsShown();
    if (const Ref<sim::SimCommandBar> popup = editor_->OpenPopup(); !popup.IsNothing()) {
      std::string menu;
      DescribeMenu(*popup, 0, menu);
      Out() << "context menu (popup CAPTION ... picks an item):\n" << menu;
    }
  }

  ShowWhatHappened();
  const sim::SimTreeView* tree = ToolWindowTree(*editor_);
  const std::string drawn = tree != nullptr ? tree->Render() : std::string();
  if (drawn != tree_) {
    Out() << (drawn.empty() ? "the tree is empty\n" : ChangedLines(tree_, drawn));
    tree_ = drawn;
  }
}

// What the tree does not show, a line each: the editor's own commands that ran, the code window
// and line the editor shows when they changed (a double-click moves there), the tool window
// hidden or shown.
void Shell::ShowWhatHappened() {
  const std::vector<std::string>& log = editor_->CommandLog();
  for (; commandsSeen_ < log.size(); ++commandsSeen_) Out() << Ran(log[commandsSeen_]);

  // A code window coming to the front, or its line moving: the tool window and the Project
  // window take the focus all the time, and are not told.
  std::string where;
  const Ref<sim::SimWindow> active = editor_->ActiveWindow();
  if (const sim::SimCodePane* pane = editor_->model().activeCodePane();
      pane != nullptr && !active.IsNothing() && &pane->window() == &*active) {
    where = "the editor shows " + active->caption() + ", line " +
            std::to_string(pane->selection().startLine);
  }
  std::optional<bool> visible;
  try {
    visible = session_->backend().toolWindow().Visible();
  } catch (const scenario::ScenarioFailed&) {
    // No tool window yet: nothing to say of it.
  }
  if (reporting_) {
    if (!where.empty() && where != where_) Out() << where << "\n";
    if (visible && visible != toolWindowVisible_) {
      Out() << (*visible ? "the tool window shows\n" : "the tool window is hidden\n");
    }
  }
  where_ = where;
  toolWindowVisible_ = visible;
}

void Shell::Failed(const scenario::ScenarioFailure& failure) {
  // At a terminal the line is the one just typed; from a pipe it says which.
  std::string message = options_.verbose ? failure.message : WithoutTraces(failure.message);
  if (!reader_.interactive() && failure.line > 0) {
    message = "line " + std::to_string(failure.line) + ": " + message;
  }
  Err() << scenario::FormatFailure("trevlin shell", {0, message, failure.diff}) << std::flush;
  failed_ = true;
}

Completion Shell::Complete(std::string_view lineBeforeCursor) {
  CompletionSources sources;
  sources.rows = [this] { return session_->backend().toolWindow().TreeRows(); };
  sources.editor = editor_;
  sources.activeProject = [this] { return session_->backend().editor().ActiveProject(); };
  return CompleteShellLine(lineBeforeCursor, sources);
}

}  // namespace trevlin::tools
