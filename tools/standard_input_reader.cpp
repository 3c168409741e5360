// The reader of standard input: GNU Readline at a terminal when the build found it, else the
// stream reader.
#include <iostream>

#include "tools/line_reader.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#if TREVLIN_HAVE_READLINE
#include <cstdio>
#include <cstdlib>
// Readline's headers use FILE without including stdio.h themselves.
#include <readline/history.h>
#include <readline/readline.h>
#endif

namespace trevlin::tools {

namespace {

bool StandardInputIsTerminal() {
#ifdef _WIN32
  return _isatty(0) != 0;
#else
  return isatty(0) != 0;
#endif
}

#if TREVLIN_HAVE_READLINE
class ReadlineReader : public LineReader {
 public:
  std::optional<std::string> ReadLine(std::string_view prompt) override {
    // Whatever the session wrote through std::cout shows before Readline draws the prompt.
    std::cout << std::flush;
    char* raw = readline(std::string(prompt).c_str());
    if (raw == nullptr) {
      std::cout << "\n";
      return std::nullopt;
    }
    std::string line(raw);
    std::free(raw);
    return line;
  }

  void AddHistory(const std::string& line) override { add_history(line.c_str()); }
  bool interactive() const override { return true; }
};
#endif

}  // namespace

bool HasLineEditor() {
  return TREVLIN_HAVE_READLINE != 0;
}

std::unique_ptr<LineReader> MakeStandardInputReader() {
  const bool terminal = StandardInputIsTerminal();
#if TREVLIN_HAVE_READLINE
  if (terminal) return std::make_unique<ReadlineReader>();
#endif
  return MakeStreamLineReader(std::cin, std::cout, !terminal);
}

}  // namespace trevlin::tools
