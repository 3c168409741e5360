// The scenario runner: sessions, the checks between commands, and whole runs of texts and files.
#include "scenario/scenario_runner.h"

#include "runtime/error.h"
#include "scenario/scenario_commands.h"
#include "scenario/scenario_context.h"
#include "scenario/scenario_files.h"
#include "scenario/scenario_paths.h"
#include "scenario/suggestions.h"

namespace trevlin::scenario {

namespace {

std::string Describe(const Error& error, ErrorWording wording = ErrorWording::kNumbered) {
  if (wording == ErrorWording::kPlain) return error.description;
  std::string text = "error " + std::to_string(error.number);
  if (!error.source.empty()) text += " (" + error.source + ")";
  return text + ": " + error.description;
}

// "expect" and "print" take a second word; name the ones there are, or the commands near.
std::string UnknownCommand(const ScenarioCommand& command) {
  std::string words;
  std::vector<std::string> names;
  for (const CommandEntry& entry : ScenarioCommands()) {
    const std::string_view name = entry.name;
    const std::size_t blank = name.find(' ');
    names.emplace_back(name.substr(0, blank));
    if (blank != std::string_view::npos && name.substr(0, blank) == command.name) {
      words += " " + std::string(name.substr(blank + 1));
    }
  }
  if (words.empty()) {
    return "unknown command \"" + command.name + "\"" +
           DidYouMean(Suggestions(command.name, names));
  }
  const std::string second = command.args.empty() ? "" : command.args.front();
  return "unknown " + command.name + " \"" + second + "\" (one of:" + words + ")";
}

}  // namespace

std::string FormatFailure(std::string_view name, const ScenarioFailure& failure) {
  std::string text(name);
  if (failure.line > 0) text += ":" + std::to_string(failure.line);
  text += ": " + failure.message + "\n";
  std::size_t start = 0;
  while (start < failure.diff.size()) {
    std::size_t end = failure.diff.find('\n', start);
    if (end == std::string::npos) end = failure.diff.size();
    text += "  " + failure.diff.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return text;
}

// Whatever the add-ins write without a folder lands in $TMP, never in the working folder.
ScenarioSession::ScenarioSession(std::filesystem::path base, const BackendFactory& makeBackend,
                                 ErrorWording wording)
    : paths_(std::make_unique<ScenarioPaths>(std::move(base))),
      backend_(makeBackend(paths_->tmp())),
      context_(std::make_unique<ScenarioContext>(backend_->editor(), backend_->toolWindow(),
                                                 backend_->user(), *paths_)),
      wording_(wording) {}

// The members go in reverse order: the context, the backend (shutting its add-ins down), $TMP.
ScenarioSession::~ScenarioSession() = default;

void ScenarioSession::AssistTheUser() {
  context_->assistUser = true;
}

std::string ScenarioSession::TakeOutput() {
  return std::exchange(context_->output, {});
}

std::optional<ScenarioFailure> ScenarioSession::UnexpectedFailure() const {
  if (context_->caught.empty()) return std::nullopt;
  const ScenarioContext::Caught& caught = context_->caught.front();
  const std::string what =
      wording_ == ErrorWording::kPlain
          ? "the editor caught a failure in " + caught.failure.where + ": " +
                caught.failure.error.description
          : "the editor caught " + Describe(caught.failure.error) + " in " + caught.failure.where;
  return ScenarioFailure{caught.line, what, {}, caught.failure.error.number};
}

std::optional<ScenarioFailure> ScenarioSession::Observe(int32_t line) {
  context_->editor.AfterCommand();
  context_->toolWindow.AfterCommand();
  const std::vector<CaughtFailure> failures = context_->editor.CaughtFailures();
  for (; failuresSeen_ < failures.size(); ++failuresSeen_) {
    context_->caught.push_back({line, failures[failuresSeen_]});
  }
  const std::vector<std::string> unanswered = context_->user.Unanswered();
  if (unansweredSeen_ == unanswered.size()) return std::nullopt;
  std::string message = "no answer was queued for the " + unanswered[unansweredSeen_];
  for (std::size_t i = unansweredSeen_ + 1; i < unanswered.size(); ++i) {
    message += "\n  and for the " + unanswered[i];
  }
  unansweredSeen_ = unanswered.size();
  return ScenarioFailure{line, std::move(message), {}};
}

std::optional<ScenarioFailure> ScenarioSession::Execute(const ScenarioCommand& command) {
  const CommandEntry* entry = FindCommand(command);
  if (entry == nullptr) return ScenarioFailure{command.line, UnknownCommand(command), {}};
  const std::string words(entry->name);
  try {
    const ScenarioCommand bound = Bind(*entry, command);
    if (words == "answer") answerLines_.push_back(command.line);
    if (words == "choose" || words == "choose-cancel") choiceLines_.push_back(command.line);
    entry->run(*context_, bound);
  } catch (const ScenarioFailed& failed) {
    return ScenarioFailure{command.line, words + ": " + failed.message(), failed.diff()};
  } catch (const RuntimeError& raised) {
    return ScenarioFailure{
        command.line, words + ": " + Describe(raised.error(), wording_), {}, raised.error().number};
  } catch (const std::exception& unexpected) {
    return ScenarioFailure{
        command.line, words + ": unexpected exception: " + std::string(unexpected.what()), {}};
  }
  return std::nullopt;
}

std::optional<ScenarioFailure> ScenarioSession::Run(const ScenarioCommand& command) {
  if (command.name != "expect") {
    if (std::optional<ScenarioFailure> failure = UnexpectedFailure()) return failure;
  }
  std::optional<ScenarioFailure> failure = Execute(command);
  std::optional<ScenarioFailure> unanswered = Observe(command.line);
  if (!failure) return unanswered;
  // The box that found no answer often explains the failure it led to.
  if (unanswered) failure->message += "\n  " + unanswered->message;
  return failure;
}

std::optional<ScenarioFailure> ScenarioSession::Finish() {
  if (std::optional<ScenarioFailure> failure = UnexpectedFailure()) return failure;
  UserAndClock& user = context_->user;
  if (const std::size_t pending = user.PendingAnswers(); pending > 0) {
    return ScenarioFailure{answerLines_[answerLines_.size() - pending],
                           "this answer was queued, but no box asked for it",
                           {}};
  }
  if (const std::size_t pending = user.PendingChoices(); pending > 0) {
    return ScenarioFailure{choiceLines_[choiceLines_.size() - pending],
                           "this choice was queued, but no file dialog asked for it",
                           {}};
  }
  return std::nullopt;
}

ScenarioResult RunScenario(std::string_view name, std::string_view text,
                           const std::filesystem::path& base, const BackendFactory& makeBackend) {
  ScenarioResult result;
  result.name = std::string(name);
  const ParsedScenario parsed = ParseScenario(text);
  std::optional<ScenarioFailure> failure;
  if (!parsed.errors.empty()) {
    const ScenarioSyntaxError& error = parsed.errors.front();
    failure = ScenarioFailure{error.line, "syntax: " + error.message, {}};
  } else {
    try {
      ScenarioSession session(base, makeBackend);
      for (const ScenarioCommand& command : parsed.commands) {
        failure = session.Run(command);
        result.output += session.TakeOutput();
        if (failure) break;
      }
      if (!failure) failure = session.Finish();
    } catch (const RuntimeError& raised) {
      failure =
          ScenarioFailure{0, "the editor could not be set up: " + Describe(raised.error()), {}};
    } catch (const std::exception& unexpected) {
      failure = ScenarioFailure{
          0, "the editor could not be set up: " + std::string(unexpected.what()), {}};
    }
  }
  if (failure) {
    result.outcome = ScenarioOutcome::kFailed;
    result.failure = std::move(failure);
  }
  return result;
}

ScenarioResult RunScenarioFile(const std::filesystem::path& file,
                               const BackendFactory& makeBackend) {
  const std::string name = PathToUtf8(file);
  std::string text;
  try {
    text = ReadWholeFile(file);
  } catch (const RuntimeError& raised) {
    ScenarioResult result;
    result.name = name;
    result.outcome = ScenarioOutcome::kUnreadable;
    result.failure = ScenarioFailure{
        0, "cannot read the scenario: " + raised.error().description, {}, raised.error().number};
    return result;
  }
  return RunScenario(name, text, file.parent_path(), makeBackend);
}

}  // namespace trevlin::scenario
