// Cutting module lines into tokens and statements.
#include "lsp/vba_tokens.h"

#include "runtime/text.h"

namespace trevlin::lsp {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_' ||
         b >= 0x80;
}

// "_" at pos, after a blank or first on the line, with only blanks after it.
bool IsContinuationAt(std::string_view text, std::size_t pos) {
  if (pos > 0 && !IsBlank(text[pos - 1])) return false;
  for (std::size_t i = pos + 1; i < text.size(); ++i) {
    if (!IsBlank(text[i])) return false;
  }
  return true;
}

bool EndsWithContinuation(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return end > 0 && text[end - 1] == '_' && IsContinuationAt(text.substr(0, end), end - 1);
}

}  // namespace

bool IsKeyword(const SourceToken& token, std::string_view keyword) {
  if (!token.word || token.text.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < keyword.size(); ++i) {
    const char c = token.text[i];
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    if ((c | 0x20) != (keyword[i] | 0x20)) return false;
  }
  return true;
}

SourceStatements::SourceStatements(const vba::CodeLines& lines, int32_t first, int32_t last)
    : lines_(lines),
      next_(first < 1 ? 1 : first),
      last_(last > static_cast<int32_t>(lines.size()) ? static_cast<int32_t>(lines.size()) : last) {
}

bool SourceStatements::Next(SourceStatement& out) {
  while (ready_.empty() && next_ <= last_) {
    ScanLine(lines_[static_cast<std::size_t>(next_ - 1)], next_);
    ++next_;
    if (!continued_ || next_ > last_) EndStatement();
  }
  if (ready_.empty()) return false;
  out = std::move(ready_.front());
  ready_.pop_front();
  return true;
}

void SourceStatements::EndStatement() {
  if (!current_.empty()) ready_.push_back(std::move(current_));
  current_.clear();
}

void SourceStatements::ScanLine(std::string_view text, int32_t line) {
  continued_ = false;
  if (in_comment_) {
    in_comment_ = EndsWithContinuation(text);
    continued_ = in_comment_;
    return;
  }
  const auto add = [&](std::size_t from, std::size_t to, bool word) {
    current_.push_back({text.substr(from, to - from), word, line, static_cast<uint32_t>(from)});
  };
  std::size_t pos = 0;
  const std::size_t n = text.size();
  while (pos < n) {
    const char c = text[pos];
    if (IsBlank(c)) {
      ++pos;
    } else if (c == '"') {
      const std::size_t start = pos++;
      while (pos < n) {
        if (text[pos] != '"') {
          ++pos;
        } else if (pos + 1 < n && text[pos + 1] == '"') {
          pos += 2;
        } else {
          ++pos;
          break;
        }
      }
      add(start, pos, false);
    } else if (c == '\'') {
      in_comment_ = EndsWithContinuation(text.substr(pos + 1));
      continued_ = in_comment_;
      return;
    } else if (c == ':' && !(pos + 1 < n && text[pos + 1] == '=')) {
      EndStatement();
      ++pos;
    } else if (c == '_' && IsContinuationAt(text, pos)) {
      continued_ = true;
      return;
    } else if (IsWordByte(c)) {
      const std::size_t start = pos;
      while (pos < n && IsWordByte(text[pos])) ++pos;
      add(start, pos, true);
      if (current_.size() == 1 && IsKeyword(current_.back(), "Rem")) {
        current_.pop_back();
        in_comment_ = EndsWithContinuation(text.substr(pos));
        continued_ = in_comment_;
        return;
      }
    } else if (c == '[') {
      const std::size_t close = text.find(']', pos + 1);
      const std::size_t end = close == std::string_view::npos ? n : close + 1;
      add(pos, end, true);
      pos = end;
    } else if (c == ':') {
      add(pos, pos + 2, false);  // := of a named argument
      pos += 2;
    } else {
      add(pos, pos + 1, false);
      ++pos;
    }
  }
}

std::string JoinTokens(const SourceStatement& tokens, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to && i < tokens.size(); ++i) {
    const std::string_view t = tokens[i].text;
    if (i > from) {
      const std::string_view before = tokens[i - 1].text;
      const bool tight = before == "(" || t == ")" || t == "," || t == "." || before == "." ||
                         (t == "(" && tokens[i - 1].word) ||
                         (!tokens[i].word && t.size() == 1 && t != "=" && t != "(" && t != "-" &&
                          t != "+" && t != "*" && t != "/" && t != "&" && tokens[i - 1].word &&
                          tokens[i].column == tokens[i - 1].column + before.size());
      if (!tight) text += ' ';
    }
    text += t;
  }
  return text;
}

}  // namespace trevlin::lsp
