// Progress lines: the rate limit, the one-second rule off a terminal, and number grouping.
#include "tools/progress.h"

#include <iostream>

#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace trevlin::tools {

namespace {

using namespace std::chrono_literals;

constexpr auto kInterval = 250ms;    // at most four lines a second
constexpr auto kQuietStart = 250ms;  // nothing for work shorter than this

bool DescriptorIsTerminal(int descriptor) {
#ifdef _WIN32
  return _isatty(descriptor) != 0;
#else
  return isatty(descriptor) != 0;
#endif
}

}  // namespace

std::string GroupedNumber(std::size_t number) {
  std::string digits = std::to_string(number);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

Progress::Progress(std::ostream& stream, bool terminal, Clock clock)
    : stream_(stream),
      terminal_(terminal),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })),
      start_(clock_()),
      last_(start_) {}

Progress::~Progress() {
  if (terminal_ && shown_) stream_ << "\r" << std::string(width_, ' ') << "\r" << std::flush;
}

void Progress::Report(std::string_view what, std::size_t done, std::size_t total,
                      std::string_view unit) {
  if (!terminal_) return;
  const auto now = clock_();
  if (now - start_ < kQuietStart) return;
  if (shown_ && now - last_ < kInterval) return;
  last_ = now;
  std::string line = std::string(what) + ": " + GroupedNumber(done) + " of " +
                     GroupedNumber(total) + " " + std::string(unit);
  // Over the line before: blanks cover what was longer, so the screen's line is the longest.
  if (line.size() < width_) line.append(width_ - line.size(), ' ');
  width_ = line.size();
  stream_ << "\r" << line << std::flush;
  shown_ = true;
}

bool ProgressWanted(const std::ostream& err, const std::ostream& out) {
  if (!IsTerminal(err)) return false;
  const int descriptor = &out == &std::cout ? 1 : &out == &std::cerr ? 2 : -1;
  if (descriptor < 0) return true;
#ifdef _WIN32
  struct _stat status {};
  return _fstat(descriptor, &status) != 0 || (status.st_mode & _S_IFIFO) == 0;
#else
  struct stat status {};
  return fstat(descriptor, &status) != 0 || !S_ISFIFO(status.st_mode);
#endif
}

bool IsTerminal(const std::ostream& stream) {
  if (&stream == &std::cerr || &stream == &std::clog) return DescriptorIsTerminal(2);
  if (&stream == &std::cout) return DescriptorIsTerminal(1);
  return false;
}

}  // namespace trevlin::tools
