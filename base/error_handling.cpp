// The error report's message and box.
#include "base/error_handling.h"

#include <algorithm>

namespace trevlin::base {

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

void ReportingScope::Fail(const Error& error, std::initializer_list<int32_t> silentNumbers) {
  const bool silent =
      std::find(silentNumbers.begin(), silentNumbers.end(), error.number) != silentNumbers.end();
  if (!silent) ReportError(system_, error, line_, procedure_);
  if (after_ == After::kLeave) left_ = true;
}

}  // namespace trevlin::base
