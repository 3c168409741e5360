// Progress lines on standard error for work that takes longer than a moment.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace trevlin::tools {

// "10,000": the number with a comma between each group of three digits.
std::string GroupedNumber(std::size_t number);

// Writes "WHAT: DONE of TOTAL UNIT" lines on a terminal, at most four a second, once the work
// has run for a quarter of a second, each over the one before and the last erased at the end.
// Anywhere else (a log, a pipe) it writes nothing, nor does a quick run.
class Progress {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // The clock is the system's steady clock unless given.
  Progress(std::ostream& stream, bool terminal, Clock clock = {});
  // Erases the line on a terminal.
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void Report(std::string_view what, std::size_t done, std::size_t total, std::string_view unit);

 private:
  std::ostream& stream_;
  bool terminal_;
  Clock clock_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_;
  bool shown_ = false;
  std::size_t width_ = 0;  // of the line on the terminal
};

// True when the stream is the process's standard error or output and that is a terminal.
bool IsTerminal(const std::ostream& stream);

// Whether progress may go to err while the results go to out: err is a terminal and out is not a
// pipe, which could be a pager drawing on that terminal.
bool ProgressWanted(const std::ostream& err, const std::ostream& out);

}  // namespace trevlin::tools
