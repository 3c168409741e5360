// The plain stream reader of lines, and what Tab does with the candidates of a completion.
#include "tools/line_reader.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/text.h"

namespace trevlin::tools {

namespace {

class StreamLineReader : public LineReader {
 public:
  StreamLineReader(std::istream& in, std::ostream& out, bool interactive)
      : in_(in), out_(out), interactive_(interactive) {}

  std::optional<std::string> ReadLine(std::string_view prompt) override {
    if (interactive_) out_ << prompt << std::flush;
    std::string line;
    if (!std::getline(in_, line)) {
      // The session's next output starts on a line of its own.
      if (interactive_ && !prompt.empty()) out_ << "\n";
      return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  void AddHistory(const std::string&) override {}
  bool interactive() const override { return interactive_; }

 private:
  std::istream& in_;
  std::ostream& out_;
  bool interactive_;
};

// The bytes that every candidate starts with, letter case ignored for ASCII, as the first
// candidate has them.
std::string CommonStart(const std::vector<std::string>& candidates) {
  std::string common = candidates.front();
  for (const std::string& candidate : candidates) {
    std::size_t same = 0;
    while (same < common.size() && same < candidate.size() &&
           std::tolower(static_cast<unsigned char>(common[same])) ==
               std::tolower(static_cast<unsigned char>(candidate[same]))) {
      ++same;
    }
    common.resize(same);
  }
  return common;
}

}  // namespace

std::unique_ptr<LineReader> MakeStreamLineReader(std::istream& in, std::ostream& out,
                                                 bool interactive) {
  return std::make_unique<StreamLineReader>(in, out, interactive);
}

std::string HistoryFile() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && *state != '\0') return std::string(state) + "/trevlin/history";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.local/state/trevlin/history";
  return {};
}

CompletionEdit EditForCompletion(std::string_view typed,
                                 const std::vector<std::string>& candidates) {
  if (candidates.empty()) return {};
  if (candidates.size() == 1) {
    const std::string& only = candidates.front();
    const bool open = only.ends_with('/') ||
                      (only.starts_with('"') && (only.size() == 1 || !only.ends_with('"')));
    return {open ? only : only + " ", {}};
  }
  const std::string common = CommonStart(candidates);
  if (common.size() > typed.size()) return {common, {}};
  return {std::nullopt, candidates};
}

}  // namespace trevlin::tools
