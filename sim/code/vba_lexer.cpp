// The statement scanner: physical lines to logical lines to statements.
#include "sim/code/vba_lexer.h"

#include <iterator>

#include "runtime/text.h"

namespace trevlin::sim {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsWordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
         u >= 0x80;
}

bool IsAllDigits(std::string_view word) {
  for (char c : word) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The "_" at `pos` ends the physical line as a continuation.
bool IsContinuationAt(std::string_view text, std::size_t pos) {
  if (pos > 0 && !IsBlank(text[pos - 1])) return false;
  for (std::size_t i = pos + 1; i < text.size(); ++i) {
    if (!IsBlank(text[i])) return false;
  }
  return true;
}

// A comment that starts at `from` continues onto the next physical line.
bool CommentContinues(std::string_view text, std::size_t from) {
  std::size_t end = text.size();
  while (end > from && IsBlank(text[end - 1])) --end;
  if (end == from || text[end - 1] != '_') return false;
  return IsContinuationAt(text, end - 1);
}

bool IsRem(std::string_view word) {
  return word.size() == 3 && EqualsIgnoreCase(word, "Rem");
}

}  // namespace

bool VbaStatementScanner::Next(VbaLogicalLine& out) {
  if (next_ == end_) return false;
  out.statements.clear();
  out.first_line = ++line_;
  current_.count = 0;
  in_comment_ = false;
  at_logical_start_ = true;
  while (ScanPhysicalLine(*next_, line_, out) && std::next(next_) != end_) {
    ++next_;
    ++line_;
  }
  EndStatement(out);
  out.last_line = line_;
  ++next_;
  return true;
}

bool VbaStatementScanner::ScanPhysicalLine(std::string_view text, int32_t line,
                                           VbaLogicalLine& out) {
  if (in_comment_) return CommentContinues(text, 0);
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
      AddToken(text.substr(start, pos - start), false, line);
    } else if (c == '\'') {
      in_comment_ = true;
      return CommentContinues(text, pos + 1);
    } else if (c == ':') {
      if (pos + 1 < n && text[pos + 1] == '=') {
        AddToken(text.substr(pos, 2), false, line);
        pos += 2;
      } else {
        EndStatement(out);
        ++pos;
      }
    } else if (c == '_' && IsContinuationAt(text, pos)) {
      return true;
    } else if (IsWordByte(c)) {
      const std::size_t start = pos;
      while (pos < n && IsWordByte(text[pos])) ++pos;
      const std::string_view word = text.substr(start, pos - start);
      if (current_.count == 0 && IsRem(word)) {
        in_comment_ = true;
        return CommentContinues(text, pos);
      }
      if (at_logical_start_ && IsAllDigits(word)) {
        at_logical_start_ = false;
        continue;
      }
      AddToken(word, true, line);
    } else if (c == '[') {
      const std::size_t close = text.find(']', pos + 1);
      const std::size_t end = close == std::string_view::npos ? n : close + 1;
      AddToken(text.substr(pos, end - pos), true, line);
      pos = end;
    } else {
      AddToken(text.substr(pos, 1), false, line);
      ++pos;
    }
  }
  return false;
}

void VbaStatementScanner::AddToken(std::string_view text, bool word, int32_t line) {
  at_logical_start_ = false;
  if (current_.count == 0) current_.line = line;
  if (current_.count < VbaStatement::kMaxTokens) current_.tokens[current_.count++] = {text, word};
}

void VbaStatementScanner::EndStatement(VbaLogicalLine& out) {
  if (current_.count > 0) out.statements.push_back(current_);
  current_.count = 0;
}

}  // namespace trevlin::sim
