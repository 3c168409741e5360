// Running scenario scripts against a fresh editor from a backend: one command after another,
// checks between them, the first failure with its line and diff.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/scenario_backend.h"
#include "scenario/scenario_parser.h"

namespace trevlin::scenario {

struct ScenarioContext;
class ScenarioPaths;

struct ScenarioFailure {
  int32_t line = 0;  // the command's line; 0 when no command is to blame (an unreadable file)
  std::string message;
  std::string diff;         // LineDiff's lines for a text that differed, else empty
  int32_t errorNumber = 0;  // of the runtime error behind the failure; 0 when none is
};

// How a failure names the runtime error behind it: "error 53 (Trevlin): text", as scenario
// reports do, or in plain words, the text alone (the number stays in errorNumber).
enum class ErrorWording { kNumbered, kPlain };

enum class ScenarioOutcome { kPassed, kFailed, kUnreadable };

struct ScenarioResult {
  std::string name;  // the file as given, or the name given with the text
  ScenarioOutcome outcome = ScenarioOutcome::kPassed;
  std::optional<ScenarioFailure> failure;  // set unless passed
  std::string output;                      // what print commands wrote
  bool passed() const { return outcome == ScenarioOutcome::kPassed; }
};

// "name:line: message" ("name: message" for line 0), then the diff with every line indented by
// two blanks; ends with a newline.
std::string FormatFailure(std::string_view name, const ScenarioFailure& failure);

// One editor that runs commands one at a time: the engine of RunScenario, and of anything that
// takes commands as they come.
class ScenarioSession {
 public:
  // A fresh $TMP, then a fresh backend from the factory with $TMP as the editor's current
  // directory; relative paths are taken from base. Raises what the factory raises, and 75 when
  // the temporary folder cannot be made.
  ScenarioSession(std::filesystem::path base, const BackendFactory& makeBackend,
                  ErrorWording wording = ErrorWording::kNumbered);
  // Shuts the editor down with its backend, then removes $TMP.
  ~ScenarioSession();
  ScenarioSession(const ScenarioSession&) = delete;
  ScenarioSession& operator=(const ScenarioSession&) = delete;

  // Runs one command, then checks that every box and dialog found its answer. A failure the
  // editor caught from add-in code fails the next command that is not an expect (so expect
  // failure can take it), with the line of the command during which it happened.
  std::optional<ScenarioFailure> Run(const ScenarioCommand& command);
  // The checks at the end of a run: no caught failure left, no answer or choice left unasked.
  std::optional<ScenarioFailure> Finish();

  // The commands act as a person at the shell does (ScenarioContext::assistUser).
  void AssistTheUser();

  Backend& backend() const { return *backend_; }
  const ScenarioPaths& paths() const { return *paths_; }
  // What print commands wrote since the last call.
  std::string TakeOutput();

 private:
  std::optional<ScenarioFailure> Execute(const ScenarioCommand& command);
  // Collects the failures the editor caught and the boxes left unanswered since the last call.
  std::optional<ScenarioFailure> Observe(int32_t line);
  std::optional<ScenarioFailure> UnexpectedFailure() const;

  std::unique_ptr<ScenarioPaths> paths_;  // outlives the editor, whose add-ins may write there
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<ScenarioContext> context_;
  ErrorWording wording_;
  std::size_t failuresSeen_ = 0;
  std::size_t unansweredSeen_ = 0;
  std::vector<int32_t> answerLines_;  // the lines of answer commands, in order
  std::vector<int32_t> choiceLines_;  // the lines of choose and choose-cancel
};

// Runs the scenario's text to its end or its first failure. name is used in reports only.
ScenarioResult RunScenario(std::string_view name, std::string_view text,
                           const std::filesystem::path& base, const BackendFactory& makeBackend);
// Reads the file and runs it with relative paths taken from its folder; a file that cannot be
// read is kUnreadable, with the reason in plain words at line 0.
ScenarioResult RunScenarioFile(const std::filesystem::path& file,
                               const BackendFactory& makeBackend);

}  // namespace trevlin::scenario
