// Reading and writing the Content-Length frames of the protocol.
#include "lsp/message_stream.h"

#include <charconv>
#include <string_view>

#include "runtime/text.h"

namespace trevlin::lsp {
namespace {

// One header line without its CR LF (a bare LF is taken too); false at the end of the stream.
bool ReadHeaderLine(std::istream& in, std::string& line) {
  // A carriage return inside the line stays; just one at its very end is dropped.
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

FrameResult ReadFrame(std::istream& in, std::string& body) {
  std::string line;
  std::size_t length = 0;
  bool has_length = false;
  bool valid = true;
  bool any = false;
  // The loop runs until a blank line closes a header that has at least one line. Header names
  // other than Content-Length are passed over.
  while (true) {
    if (!ReadHeaderLine(in, line)) return FrameResult::kEnd;
    if (line.empty()) {
      if (any) break;
      continue;  // blank lines between messages
    }
    any = true;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      valid = false;
      continue;
    }
    if (!EqualsIgnoreCase(std::string_view(line).substr(0, colon), "Content-Length")) continue;
    std::string_view value = std::string_view(line).substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // The whole value has to be digits: "12x" stops the parse before its end and counts as no
    // length. A repeated Content-Length replaces the earlier verdict.
    has_length = error == std::errc() && end == value.data() + value.size();
  }
  // Without a length there is no telling how many bytes follow, so the next call starts reading
  // right after the blank line.
  if (!has_length) return FrameResult::kBadHeader;
  if (length > kMaxMessageBytes) {
    in.ignore(static_cast<std::streamsize>(length));
    return in ? FrameResult::kBadHeader : FrameResult::kEnd;
  }
  body.resize(length);
  in.read(body.data(), static_cast<std::streamsize>(length));
  if (static_cast<std::size_t>(in.gcount()) != length) return FrameResult::kEnd;
  // A line without a colon spoils the message only here, after its body was read, so the stream
  // stands at the next header.
  return valid ? FrameResult::kMessage : FrameResult::kBadHeader;
}

void WriteFrame(std::ostream& out, const std::string& body) {
  out << "Content-Length: " << body.size() << "\r\n\r\n" << body;
  out.flush();
}

}  // namespace trevlin::lsp
