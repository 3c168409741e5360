// The protocol's framing over a byte stream: each message a header of "Name: value" lines, with
// Content-Length, a blank line, and that many bytes of JSON.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

namespace trevlin::lsp {

enum class FrameResult {
  kMessage,    // body holds the message's bytes
  kBadHeader,  // a header without a usable Content-Length: skipped up to its blank line
  kEnd,        // the stream ended (a message cut short ends it too)
};

// The most a message may hold; a larger one is a bad header, and its bytes are skipped.
inline constexpr std::size_t kMaxMessageBytes = std::size_t{256} << 20;

FrameResult ReadFrame(std::istream& in, std::string& body);
void WriteFrame(std::ostream& out, const std::string& body);

}  // namespace trevlin::lsp
