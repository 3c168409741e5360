// The terminal's line editor over libedit (BSD-licensed): a history kept in a file, Tab's
// completion, Ctrl-C that cancels the line, and the idle work run while it waits for a key.
#include <histedit.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "runtime/text_utf8.h"
#include "tools/line_reader.h"

namespace trevlin::tools {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
}

// Keys the reader gives libedit for what happened outside it: Ctrl-C (also as a terminal
// without signals sends it) cancels the line; Ctrl-], bound to nothing else, draws it again.
constexpr wchar_t kCancelKey = 0x03;
constexpr wchar_t kRedrawKey = 0x1d;
constexpr int kIdleMilliseconds = 100;
constexpr int kHistorySize = 1000;

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); pos += utf8::Decode(text, pos).length) ++count;
  return count;
}

int TerminalWidth() {
  winsize size{};
  if (ioctl(1, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

// The candidates in columns across the terminal, on lines of their own below the one edited.
void List(const std::vector<std::string>& candidates) {
  std::size_t widest = 0;
  for (const std::string& candidate : candidates) {
    widest = std::max(widest, CharacterCount(candidate));
  }
  const std::size_t column = widest + 2;
  const std::size_t columns = std::max<std::size_t>(1, TerminalWidth() / column);
  std::string text = "\n";
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    text += candidates[i];
    if ((i + 1) % columns == 0 || i + 1 == candidates.size()) {
      text += "\n";
    } else {
      text.append(column - CharacterCount(candidates[i]), ' ');
    }
  }
  std::cout << text << std::flush;
}

class EditLineReader : public LineReader {
 public:
  EditLineReader() : history_(history_init()), file_(HistoryFile()) {
    // libedit reads and writes wide characters through the locale's conversion.
    if (std::setlocale(LC_CTYPE, "") == nullptr || MB_CUR_MAX == 1) {
      std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    el_ = el_init("trevlin", stdin, stdout, stderr);
    el_set(el_, EL_CLIENTDATA, this);
    el_set(el_, EL_EDITOR, "emacs");
    el_set(el_, EL_PROMPT, &EditLineReader::Prompt);
    el_set(el_, EL_GETCFN, &EditLineReader::GetCharacter);
    history(history_, &event_, H_SETSIZE, kHistorySize);
    history(history_, &event_, H_SETUNIQUE, 1);
    el_set(el_, EL_HIST, history, history_);
    el_set(el_, EL_ADDFN, "trevlin-complete", "Complete the word", &EditLineReader::Complete);
    el_set(el_, EL_ADDFN, "trevlin-cancel", "Cancel the line", &EditLineReader::Cancel);
    el_set(el_, EL_ADDFN, "trevlin-redraw", "Draw the line again", &EditLineReader::Redraw);
    el_set(el_, EL_BIND, "^I", "trevlin-complete", nullptr);
    el_set(el_, EL_BIND, "^C", "trevlin-cancel", nullptr);
    el_set(el_, EL_BIND, "^]", "trevlin-redraw", nullptr);
    if (!file_.empty()) history(history_, &event_, H_LOAD, file_.c_str());

    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a wait for a key ends at Ctrl-C
    sigaction(SIGINT, &action, &previous_);
  }

  ~EditLineReader() override {
    sigaction(SIGINT, &previous_, nullptr);
    el_end(el_);
    history_end(history_);
  }

  EditLineReader(const EditLineReader&) = delete;
  EditLineReader& operator=(const EditLineReader&) = delete;

  std::optional<std::string> ReadLine(std::string_view prompt) override {
    // Whatever the session wrote shows before the prompt.
    std::cout << std::flush;
    if (reading_) return NestedLine(prompt);
    // A Ctrl-C while a command ran is spent: it cancels no line typed after it.
    interrupted = 0;
    prompt_ = std::string(prompt);
    cancelled_ = false;
    int count = 0;
    reading_ = true;
    const char* line = el_gets(el_, &count);
    reading_ = false;
    if (line == nullptr || count <= 0) {
      std::cout << "\n";
      return std::nullopt;
    }
    if (cancelled_) return std::string();
    std::string text(line, static_cast<std::size_t>(count));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }

  void AddHistory(const std::string& line) override {
    history(history_, &event_, H_ENTER, line.c_str());
    if (file_.empty() || !historyWritable_) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
    if (history(history_, &event_, H_SAVE, file_.c_str()) < 0) {
      // Said once; the session goes on without it.
      historyWritable_ = false;
      std::cerr << "trevlin shell: note: the history cannot be kept in " << file_ << "\n";
    }
  }

  bool interactive() const override { return true; }
  void SetCompleter(Completer completer) override { completer_ = std::move(completer); }
  void SetIdleWork(IdleWork idle) override { idle_ = std::move(idle); }

 private:
  static EditLineReader& Of(EditLine* el) {
    void* data = nullptr;
    el_get(el, EL_CLIENTDATA, &data);
    return *static_cast<EditLineReader*>(data);
  }

  static char* Prompt(EditLine* el) { return Of(el).prompt_.data(); }
  static int GetCharacter(EditLine* el, wchar_t* c) { return Of(el).Read(*c); }
  static unsigned char Complete(EditLine* el, int) { return Of(el).OnTab(); }
  static unsigned char Redraw(EditLine*, int) { return CC_REDISPLAY; }

  // The line stays on the screen with ^C after it, and reads as empty: the line is ended by the
  // Enter that this pushes, which libedit handles as its own.
  static unsigned char Cancel(EditLine* el, int) {
    Of(el).cancelled_ = true;
    el_cursor(el, 1 << 20);
    el_insertstr(el, "^C");
    el_push(el, "\n");
    return CC_REFRESH;
  }

  // The next key, decoded from UTF-8; the idle work runs while none comes. 1 for a key, 0 at the
  // end of the input, -1 for an error.
  int Read(wchar_t& c) {
    std::string bytes;
    for (;;) {
      if (interrupted != 0) {
        interrupted = 0;
        c = kCancelKey;
        return 1;
      }
      pollfd input{0, POLLIN, 0};
      const int ready = poll(&input, 1, bytes.empty() ? kIdleMilliseconds : -1);
      if (ready < 0) {
        if (errno == EINTR) continue;
        return -1;
      }
      if (ready == 0) {
        if (RunIdleWork()) {
          c = kRedrawKey;
          return 1;
        }
        continue;
      }
      char byte = 0;
      const ssize_t got = read(0, &byte, 1);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return got == 0 ? 0 : -1;
      bytes += byte;
      const utf8::Char decoded = utf8::Decode(bytes, 0);
      // A character's first bytes wait for the rest; a byte that starts none is taken as it is.
      if (decoded.value >= utf8::kInvalidByteBase && bytes.size() < 4 &&
          static_cast<unsigned char>(bytes.front()) >= 0xC2) {
        continue;
      }
      c = static_cast<wchar_t>(decoded.value >= utf8::kInvalidByteBase ? 0xFFFD : decoded.value);
      return 1;
    }
  }

  // A line asked for by the idle work (a box that came up on a timer's tick) while libedit
  // waits for the line it edits: read as the terminal's own line discipline reads it.
  std::optional<std::string> NestedLine(std::string_view prompt) {
    termios editing{};
    const bool terminal = tcgetattr(0, &editing) == 0;
    termios cooked = editing;
    cooked.c_lflag |= ICANON | ECHO | ISIG;
    if (terminal) tcsetattr(0, TCSADRAIN, &cooked);
    std::cout << prompt << std::flush;
    std::string line;
    bool ended = false;
    for (;;) {
      char byte = 0;
      const ssize_t got = read(0, &byte, 1);
      if (got < 0 && errno == EINTR) {
        if (interrupted == 0) continue;
        interrupted = 0;
        line.clear();
        std::cout << "\n";
        break;
      }
      if (got <= 0) {
        ended = true;
        break;
      }
      if (byte == '\n') break;
      line += byte;
    }
    if (terminal) tcsetattr(0, TCSADRAIN, &editing);
    if (ended && line.empty()) return std::nullopt;
    return line;
  }

  // True when the work wrote, so that the line is drawn again.
  bool RunIdleWork() {
    if (!idle_) return false;
    bool room = false;
    idle_([&room] {
      if (room) return;
      room = true;
      std::cout << "\r\x1b[K" << std::flush;
    });
    std::cout << std::flush;
    return room;
  }

  unsigned char OnTab() {
    if (!completer_) return CC_REFRESH_BEEP;
    const LineInfo* line = el_line(el_);
    const std::string before(line->buffer, static_cast<std::size_t>(line->cursor - line->buffer));
    const Completion completion = completer_(before);
    const std::string typed = before.substr(std::min(completion.wordStart, before.size()));
    const CompletionEdit edit = EditForCompletion(typed, completion.candidates);
    if (edit.replacement) {
      el_deletestr(el_, static_cast<int>(CharacterCount(typed)));
      el_insertstr(el_, edit.replacement->c_str());
      return CC_REFRESH;
    }
    if (edit.listing.empty()) return CC_REFRESH_BEEP;
    List(edit.listing);
    return CC_REDISPLAY;
  }

  EditLine* el_ = nullptr;
  History* history_;
  HistEvent event_{};
  std::string file_;
  bool historyWritable_ = true;
  std::string prompt_;
  bool cancelled_ = false;
  bool reading_ = false;  // inside el_gets
  Completer completer_;
  IdleWork idle_;
  struct sigaction previous_ {};
};

}  // namespace

std::unique_ptr<LineReader> MakeEditLineReader() {
  return std::make_unique<EditLineReader>();
}

}  // namespace trevlin::tools
