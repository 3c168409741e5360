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

// Writes "WHAT: DONE of TOTAL UNIT" lines, at most four a second, once the work has run for a
// moment: on a terminal after a quarter of a second, each over the one before and the last
// erased at the end; elsewhere (a log, a pipe) after a second, one a line. A quick run writes
// nothing.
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

}  // namespace trevlin::tools
