// The text of a document the client has open, as its edits leave it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/text_position.h"

namespace trevlin::lsp {

// Lines end at CR LF, LF or a lone CR, as the protocol counts them.
class TextDocument {
 public:
  TextDocument() = default;
  explicit TextDocument(std::string text, int64_t version = 0);

  const std::string& text() const { return text_; }
  int64_t version() const { return version_; }
  std::size_t LineCount() const { return starts_.size(); }
  // Without its line break; empty past the last line.
  std::string_view Line(std::size_t line) const;
  // The byte offset of a position; a line past the end is the end of the text.
  std::size_t Offset(Position position, PositionEncoding encoding) const;

  // Replaces the range (the whole text when there is none) with the new text.
  void Apply(const std::optional<Range>& range, std::string_view text, PositionEncoding encoding);
  void SetVersion(int64_t version) { version_ = version; }

 private:
  void FindLines();

  std::string text_;
  int64_t version_ = 0;
  std::vector<std::size_t> starts_;  // of each line; one for an empty text
};

}  // namespace trevlin::lsp
