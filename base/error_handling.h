// The four handling classes every procedure of the add-in follows, and the one error report.
//
//   reporting         ReportingScope: numbered statements; a failure shows ReportError with the
//                     procedure text and the line, then the procedure leaves or goes on.
//   silent leave      SilentLeave(body): the first failure ends the body, nothing shown.
//   silent continue   Try(statement) per statement: a failure is ignored and the next runs;
//                     Holds(condition): a condition whose failure counts as holding.
//   not handled       plain code: a failure goes to the caller.
//
// The helpers catch the runtime error only; HostEntry, at every entry from the host, catches
// everything else as well.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/system.h"
#include "runtime/error.h"
#include "runtime/ref.h"

namespace trevlin::base {

// The title of the error report's box.
inline constexpr std::string_view kReportTitle = "Trevlin";

// The message of the report: source "." procedure ["(" line ")"] " -> " number ": " description.
std::string ErrorMessage(const Error& error, int32_t line, std::string_view procedure);

// basErrorHandle.ReportError: one modal box, warning icon, OK, title "Trevlin"; writes nothing
// anywhere else. A box that cannot be shown is dropped: the report has no failure of its own.
void ReportError(host::System& system, const Error& error, int32_t line,
                 std::string_view procedure);

// Silent continue: runs one statement, ignoring its failure. Returns whether it succeeded.
template <class F>
bool Try(F&& statement) {
  try {
    statement();
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

// Silent continue for a test: a failure while testing counts as the condition holding.
template <class F>
bool Holds(F&& condition) {
  try {
    return static_cast<bool>(condition());
  } catch (const RuntimeError&) {
    return true;
  }
}

// Silent leave: the first failure ends the body. Returns whether it ran to its end.
template <class F>
bool SilentLeave(F&& body) {
  return Try(static_cast<F&&>(body));
}

// A reporting procedure. Statements run through At(line, ...): a failure is reported with that
// line unless its number is one the procedure lets pass silently. Leave() procedures stop at
// the first failure; GoOn() procedures run the next statement.
class ReportingScope {
 public:
  enum class After { kLeave, kGoOn };

  ReportingScope(host::System& system, std::string_view procedure, After after)
      : system_(system), procedure_(procedure), after_(after) {}

  // Runs one numbered statement. Returns false when it failed (reported or not); after a failure
  // in a kLeave procedure every later statement is skipped.
  template <class F>
  bool At(int32_t line, F&& statement, std::initializer_list<int32_t> silentNumbers = {}) {
    if (left_) return false;
    line_ = line;
    try {
      statement();
      return true;
    } catch (const RuntimeError& e) {
      Fail(e.error(), silentNumbers);
      return false;
    }
  }

  // Runs a whole body whose statements set the line through SetLine; the first failure is
  // reported with the line last set and ends the body.
  template <class F>
  bool Run(F&& body) {
    if (left_) return false;
    try {
      body();
      return true;
    } catch (const RuntimeError& e) {
      Fail(e.error(), {});
      return false;
    }
  }
  void SetLine(int32_t line) { line_ = line; }

  bool left() const { return left_; }

 private:
  void Fail(const Error& error, std::initializer_list<int32_t> silentNumbers);

  host::System& system_;
  std::string procedure_;
  After after_;
  int32_t line_ = 0;
  bool left_ = false;
};

// Runs an entry from the host (an event, a tick, a notification). A runtime error goes back to
// the host as the host's own error; any other C++ exception becomes one, so nothing else ever
// crosses into the editor.
template <class F>
void HostEntry(F&& body) {
  try {
    body();
  } catch (const RuntimeError&) {
    throw;
  } catch (const std::exception& e) {
    throw RuntimeError(Error{err::kUnspecified, std::string(kRuntimeSource), e.what()});
  } catch (...) {
    throw RuntimeError(Error{err::kUnspecified, std::string(kRuntimeSource), "Unexpected failure"});
  }
}

}  // namespace trevlin::base
