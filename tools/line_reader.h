// Lines typed at a prompt: a terminal's line editor with history and completion, or a plain
// stream.
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::tools {

// What Tab may put in place of the word before the cursor.
struct Completion {
  std::size_t wordStart = 0;            // where the word starts in the line, in bytes
  std::vector<std::string> candidates;  // each a whole replacement of the word
};
using Completer = std::function<Completion(std::string_view lineBeforeCursor)>;

// Called about ten times a second while the reader waits at a terminal. Before it writes
// anything it calls makeRoom, which clears the line being edited; the reader draws the prompt
// and the line again after it.
using IdleWork = std::function<void(const std::function<void()>& makeRoom)>;

class LineReader {
 public:
  virtual ~LineReader() = default;
  // Shows the prompt (at a terminal only) and reads the next line, without its line break;
  // nothing at the end of the input. Ctrl-C at a terminal gives an empty line.
  virtual std::optional<std::string> ReadLine(std::string_view prompt) = 0;
  // Keeps the line for the editor's history (the arrow keys, and the history file); a plain
  // stream keeps nothing.
  virtual void AddHistory(const std::string& line) = 0;
  // True when someone types the lines at a terminal.
  virtual bool interactive() const = 0;
  // What Tab completes and what runs while the reader waits; a plain stream uses neither.
  virtual void SetCompleter(Completer) {}
  virtual void SetIdleWork(IdleWork) {}
};

// Lines of a stream; a final CR is dropped. Interactive, it shows the prompts on out (the user's
// own typing shows itself); else, as from a pipe or a file, it shows none.
std::unique_ptr<LineReader> MakeStreamLineReader(std::istream& in, std::ostream& out,
                                                 bool interactive);

// For the process's standard input: the terminal's line editor when the program was built with
// one and standard input and output are terminals; else the stream reader over std::cin,
// interactive when standard input is a terminal.
std::unique_ptr<LineReader> MakeStandardInputReader();

// True when the program was built with a line editor (libedit).
bool HasLineEditor();

// The file the line editor keeps its history in: $XDG_STATE_HOME/trevlin/history, else
// ~/.local/state/trevlin/history; empty when neither variable is set.
std::string HistoryFile();

// The common start of the candidates, with what to list when it adds nothing to typed: Tab's
// answer. A lone candidate is taken whole, with a blank after it unless it ends in a folder's
// "/" or an open quote needs more.
struct CompletionEdit {
  std::optional<std::string> replacement;  // the word's new text; nothing to leave it
  std::vector<std::string> listing;        // the candidates to show; empty to show none
};
CompletionEdit EditForCompletion(std::string_view typed,
                                 const std::vector<std::string>& candidates);

}  // namespace trevlin::tools
