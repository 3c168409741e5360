// Lines typed at a prompt: a terminal's line editor with history, or a plain stream.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace trevlin::tools {

class LineReader {
 public:
  virtual ~LineReader() = default;
  // Shows the prompt and reads the next line, without its line break; nothing at the end of
  // the input.
  virtual std::optional<std::string> ReadLine(std::string_view prompt) = 0;
  // Keeps the line for the editor's history (the arrow keys); a plain stream keeps nothing.
  virtual void AddHistory(const std::string& line) = 0;
  // True when someone types the lines at a terminal.
  virtual bool interactive() const = 0;
};

// Lines of a stream; a final CR is dropped. With echo (input from a pipe or file) the line read
// follows the prompt on out, so the output reads as the session at a terminal would.
std::unique_ptr<LineReader> MakeStreamLineReader(std::istream& in, std::ostream& out, bool echo);

// For the process's standard input: the terminal's line editor when the program was built with
// one and standard input is a terminal; else the stream reader over std::cin, echoing when
// standard input is not a terminal.
std::unique_ptr<LineReader> MakeStandardInputReader();

// True when the program was built with a line editor (GNU Readline).
bool HasLineEditor();

}  // namespace trevlin::tools
