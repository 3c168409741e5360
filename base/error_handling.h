// The four handling classes every procedure of the add-in follows.
//
//   reporting         ReportingScope: numbered statements; a failure is reported with the
//                     procedure text and the line, then the procedure leaves or goes on.
//   silent leave      SilentLeave(body): the first failure ends the body, nothing shown.
//   silent continue   Try(statement) per statement: a failure is ignored and the next runs;
//                     Holds(condition): a condition whose failure counts as holding.
//   not handled       plain code: a failure goes to the caller.
//
// The helpers catch the runtime error only. HostEntry, at every entry from the host, catches
// everything: what the procedures leave unhandled is reported there, and nothing reaches the host.
// Reports follow ErrorReports' rules (base/error_reports.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>

#include "base/error_reports.h"
#include "base/m_global.h"
#include "runtime/error.h"
#include "runtime/ref.h"

namespace trevlin::base {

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

// Silent leave: the first failure ends the body. Returns whether it ran to its end. The failure
// is kept as the reason a later report of the same action may name.
template <class F>
bool SilentLeave(F&& body) {
  try {
    body();
    return true;
  } catch (const RuntimeError& e) {
    HostAction::Swallowed(e.error());
    return false;
  }
}

// A reporting procedure. Statements run through At(line, ...): a failure is reported with that
// line unless its number is one the procedure lets pass silently. Leave() procedures stop at
// the first failure; GoOn() procedures run the next statement. A procedure that ends without a
// reported failure lets its next failure be shown again.
class ReportingScope {
 public:
  enum class After { kLeave, kGoOn };
  // A quiet scope reports nothing: a procedure run again after it reported, whose failures
  // still count as failures (its next report is not let through by them).
  enum class Reports { kShown, kQuiet };

  // The key under which the reports remember what was shown is the procedure text unless another
  // is given (two parts of one procedure that fail apart, each shown once).
  ReportingScope(mGlobal& global, std::string_view procedure, After after,
                 Reports reports = Reports::kShown, std::string_view key = {})
      : global_(global),
        procedure_(procedure),
        key_(key.empty() ? procedure : key),
        after_(after),
        quiet_(reports == Reports::kQuiet) {}
  ~ReportingScope() {
    if (!failed_) global_.reports.Succeeded(key_);
  }
  ReportingScope(const ReportingScope&) = delete;
  ReportingScope& operator=(const ReportingScope&) = delete;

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
  void Fail(const Error& error, std::initializer_list<int32_t> silentNumbers) {
    const bool silent =
        std::find(silentNumbers.begin(), silentNumbers.end(), error.number) != silentNumbers.end();
    if (!silent) {
      failed_ = true;
      if (global_.system && !quiet_) {
        global_.modal.Wait(
            [&] { global_.reports.Report(*global_.system, error, line_, procedure_, key_); });
      }
    }
    if (after_ == After::kLeave) left_ = true;
  }

  mGlobal& global_;
  std::string procedure_;
  std::string key_;
  After after_;
  bool quiet_;
  int32_t line_ = 0;
  bool left_ = false;
  bool failed_ = false;
};

// Any exception as the runtime error that stands for it.
inline Error ErrorOfException(std::exception_ptr exception) {
  try {
    std::rethrow_exception(std::move(exception));
  } catch (const RuntimeError& e) {
    return e.error();
  } catch (const std::bad_alloc&) {
    return Error{err::kOutOfMemory, std::string(kRuntimeSource),
                 std::string(StandardDescription(err::kOutOfMemory))};
  } catch (const std::exception& e) {
    return Error{err::kUnspecified, std::string(kRuntimeSource), e.what()};
  } catch (...) {
    return Error{err::kUnspecified, std::string(kRuntimeSource), "Unexpected failure"};
  }
}

// The key under which an entry from the host remembers what it reported.
inline std::string EntryKey(std::string_view procedure) {
  return "entry " + std::string(procedure);
}

// Runs an entry from the host (an event, a tick, a notification) as one action: whatever its
// procedures leave unhandled is reported with the entry's procedure text, and nothing, of any
// kind, goes back to the host.
template <class F>
void HostEntry(mGlobal& global, std::string_view procedure, F&& body) noexcept {
  HostAction action;
  try {
    body();
    global.reports.Succeeded(EntryKey(procedure));
  } catch (...) {
    try {
      if (global.system) {
        const Error error = ErrorOfException(std::current_exception());
        global.modal.Wait([&] {
          global.reports.Report(*global.system, error, 0, procedure, EntryKey(procedure));
        });
      }
    } catch (...) {
      // Reporting itself ran out of memory: there is nothing left to tell the user with.
    }
  }
}

// A tick of one of the add-in's timers, run as an entry from the host. While the add-in waits for
// the user in its own modal UI, whose message loop still dispatches the timers, the tick does
// nothing: the command that waits finds everything as it left it, and the timer's next tick
// after the UI has closed runs as usual.
template <class F>
void TimerEntry(mGlobal& global, std::string_view procedure, F&& body) noexcept {
  if (global.modal.Active()) return;
  HostEntry(global, procedure, std::forward<F>(body));
}

// Runs a factory the host calls (a class created by ProgID): a runtime error goes back to the
// host as its own error, any other exception as the runtime error that stands for it.
template <class F>
void FactoryEntry(F&& body) {
  try {
    body();
  } catch (...) {
    throw RuntimeError(ErrorOfException(std::current_exception()));
  }
}

}  // namespace trevlin::base
