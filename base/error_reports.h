// The one error report (its message and its box) and the rules that decide when a failure is
// shown: once while it repeats, at most one box per action of the host, naming the failure
// behind a nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/system.h"
#include "runtime/error.h"

namespace trevlin::base {

// The title of the error report's box.
inline constexpr std::string_view kReportTitle = "Trevlin";

// The message of the report: source "." procedure ["(" line ")"] " -> " number ": " description.
std::string ErrorMessage(const Error& error, int32_t line, std::string_view procedure);

// basErrorHandle.ReportError: one modal box, warning icon, OK, title "Trevlin"; writes nothing
// anywhere else. A box that cannot be shown is dropped: the report has no failure of its own.
void ReportError(host::System& system, const Error& error, int32_t line,
                 std::string_view procedure);

// One entry from the host (an event, a tick, a notification, a click): what the user sees as one
// action. It remembers whether it has shown an error box, and the first failure that a silent
// procedure swallowed. An entry raised while another runs belongs to the outer action.
class HostAction {
 public:
  HostAction();
  ~HostAction();
  HostAction(const HostAction&) = delete;
  HostAction& operator=(const HostAction&) = delete;

  // The action running on this thread; nothing outside every entry (a test calling a procedure).
  static HostAction* Current();
  // A silent procedure of the current action swallowed this failure (the first one is kept).
  static void Swallowed(const Error& error);

  bool boxShown = false;
  std::optional<Error> swallowed;

 private:
  bool owner_ = false;
};

// When a failure is shown:
// - a failure equal in number and source to the last one shown for the same procedure is not
//   shown again until that procedure has run to its end without one, or failed otherwise;
// - an action shows at most one box;
// - a report of error 91 (a nothing used) in an action where a silent procedure swallowed a
//   failure names that failure: it is why there was nothing.
class ErrorReports {
 public:
  // The error to show for this failure of the procedure known by key, or nothing to stay quiet;
  // a failure to be shown is recorded as shown.
  std::optional<Error> Admit(std::string_view key, const Error& error);
  // The procedure known by key ran to its end without a failure it reports.
  void Succeeded(std::string_view key);
  // ReportError, when Admit allows it. The key is the procedure text unless another is given
  // (an entry from the host reports under the text of a procedure that reports for itself too).
  void Report(host::System& system, const Error& error, int32_t line, std::string_view procedure,
              std::string_view key = {});

 private:
  struct Shown {
    int32_t number;
    std::string source;
  };
  std::unordered_map<std::string, Shown> lastShown_;
};

}  // namespace trevlin::base
