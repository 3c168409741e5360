// The error report's message and box, and the rules of when a failure is shown.
#include "base/error_reports.h"

namespace trevlin::base {

namespace {

// The user-interface thread's current action.
thread_local HostAction* current = nullptr;

}  // namespace

std::string ErrorMessage(const Error& error, int32_t line, std::string_view procedure) {
  std::string text = error.source;
  text += '.';
  text += procedure;
  if (line > 0) text += "(" + std::to_string(line) + ")";
  text += " -> ";
  text += std::to_string(error.number);
  text += ": ";
  text += error.description;
  return text;
}

void ReportError(host::System& system, const Error& error, int32_t line,
                 std::string_view procedure) {
  try {
    system.MsgBox(ErrorMessage(error, line, procedure), host::vbOKOnly | host::vbExclamation,
                  kReportTitle);
  } catch (const RuntimeError&) {
    // The report is the last resort; a box the host refuses has nowhere else to go.
  }
}

HostAction::HostAction() {
  if (current == nullptr) {
    current = this;
    owner_ = true;
  }
}

HostAction::~HostAction() {
  if (owner_) current = nullptr;
}

HostAction* HostAction::Current() {
  return current;
}

void HostAction::Swallowed(const Error& error) {
  if (current != nullptr && !current->swallowed) current->swallowed = error;
}

std::optional<Error> ErrorReports::Admit(std::string_view key, const Error& error) {
  HostAction* action = HostAction::Current();
  Error shown = error;
  if (action != nullptr && error.number == err::kObjectNotSet && action->swallowed) {
    shown = *action->swallowed;
  }
  const auto last = lastShown_.find(std::string(key));
  if (last != lastShown_.end() && last->second.number == shown.number &&
      last->second.source == shown.source) {
    return std::nullopt;
  }
  if (action != nullptr && action->boxShown) return std::nullopt;
  if (action != nullptr) action->boxShown = true;
  lastShown_.insert_or_assign(std::string(key), Shown{shown.number, shown.source});
  return shown;
}

void ErrorReports::Succeeded(std::string_view key) {
  if (lastShown_.empty()) return;
  const auto last = lastShown_.find(std::string(key));
  if (last != lastShown_.end()) lastShown_.erase(last);
}

void ErrorReports::Report(host::System& system, const Error& error, int32_t line,
                          std::string_view procedure, std::string_view key) {
  if (const std::optional<Error> shown = Admit(key.empty() ? procedure : key, error)) {
    ReportError(system, *shown, line, procedure);
  }
}

}  // namespace trevlin::base
