// The plain stream reader of lines.
#include "tools/line_reader.h"

namespace trevlin::tools {

namespace {

class StreamLineReader : public LineReader {
 public:
  StreamLineReader(std::istream& in, std::ostream& out, bool echo)
      : in_(in), out_(out), echo_(echo) {}

  std::optional<std::string> ReadLine(std::string_view prompt) override {
    out_ << prompt << std::flush;
    std::string line;
    if (!std::getline(in_, line)) {
      // The session's next output starts on a line of its own.
      if (echo_ || !prompt.empty()) out_ << "\n";
      return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (echo_) out_ << line << "\n";
    return line;
  }

  void AddHistory(const std::string&) override {}
  bool interactive() const override { return !echo_; }

 private:
  std::istream& in_;
  std::ostream& out_;
  bool echo_;
};

}  // namespace

std::unique_ptr<LineReader> MakeStreamLineReader(std::istream& in, std::ostream& out, bool echo) {
  return std::make_unique<StreamLineReader>(in, out, echo);
}

}  // namespace trevlin::tools
