// Line starts and edits of an open document.
#include "lsp/text_document.h"

#include <utility>

namespace trevlin::lsp {

TextDocument::TextDocument(std::string text, int64_t version)
    : text_(std::move(text)), version_(version) {
  FindLines();
}

void TextDocument::FindLines() {
  starts_.assign(1, 0);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
    if (text_[i] == '\n' || text_[i] == '\r') starts_.push_back(i + 1);
  }
}

std::string_view TextDocument::Line(std::size_t line) const {
  if (line >= starts_.size()) return {};
  const std::size_t start = starts_[line];
  std::size_t end = line + 1 < starts_.size() ? starts_[line + 1] : text_.size();
  while (end > start && (text_[end - 1] == '\n' || text_[end - 1] == '\r')) --end;
  return std::string_view(text_).substr(start, end - start);
}

std::size_t TextDocument::Offset(Position position, PositionEncoding encoding) const {
  if (position.line >= starts_.size()) return text_.size();
  return starts_[position.line] + ByteOf(Line(position.line), position.character, encoding);
}

void TextDocument::Apply(const std::optional<Range>& range, std::string_view text,
                         PositionEncoding encoding) {
  if (!range) {
    text_.assign(text);
  } else {
    const std::size_t from = Offset(range->start, encoding);
    std::size_t to = Offset(range->end, encoding);
    if (to < from) to = from;
    text_.replace(from, to - from, text);
  }
  FindLines();
}

}  // namespace trevlin::lsp
