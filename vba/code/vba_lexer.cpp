// The statement scanner: physical lines to logical lines to statements.
#include "vba/code/vba_lexer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "runtime/text.h"

namespace trevlin::vba {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Byte classes, looked up: the scanner reads every byte of a module.
constexpr std::array<bool, 256> MakeWordBytes() {
  std::array<bool, 256> word{};
  for (int c = 0; c < 256; ++c) {
    word[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c >= 0x80;
  }
  return word;
}
constexpr std::array<bool, 256> kWordBytes = MakeWordBytes();

// The bytes that can end, or hide the end of, a statement being skipped.
constexpr std::array<bool, 256> MakeSkipStops() {
  std::array<bool, 256> stop{};
  for (char c : {'"', '[', '\'', ':', '_'}) stop[static_cast<unsigned char>(c)] = true;
  return stop;
}
constexpr std::array<bool, 256> kSkipStops = MakeSkipStops();

bool IsWordByte(char c) {
  return kWordBytes[static_cast<unsigned char>(c)];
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

bool SameAsciiWord(std::string_view word, std::string_view lower) {
  if (word.size() != lower.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if ((word[i] | 0x20) != lower[i]) return false;
  }
  return true;
}

// Whether a statement that starts with this token can be a procedure's header or End or a
// #Const; the rest of any other statement does not matter to the index.
bool CanStartHeaderOrEnd(std::string_view token) {
  switch (token.size()) {
    case 1:
      return token[0] == '#';
    case 3:
      return SameAsciiWord(token, "end") || SameAsciiWord(token, "sub");
    case 6:
      return SameAsciiWord(token, "public") || SameAsciiWord(token, "friend") ||
             SameAsciiWord(token, "static");
    case 7:
      return SameAsciiWord(token, "private");
    case 8:
      return SameAsciiWord(token, "function") || SameAsciiWord(token, "property");
    default:
      return false;
  }
}

// The bytes that make a line more than one plain statement: strings, comments, colons,
// [names]; a continuation is looked for at the line's end.
constexpr std::array<bool, 256> MakeLineStops() {
  std::array<bool, 256> stop{};
  for (char c : {'"', '[', '\'', ':'}) stop[static_cast<unsigned char>(c)] = true;
  return stop;
}
constexpr std::array<bool, 256> kLineStops = MakeLineStops();

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Most lines of a module: one statement, first a word that no header, End or #Const starts
// with, then nothing that could start a string, a comment, another statement or a continuation.
// Such a line is other code whatever else it holds; the scanner need not look at it token by
// token. False only means: scan it in full.
bool IsPlainLine(std::string_view text) {
  std::size_t pos = 0;
  const std::size_t n = text.size();
  while (pos < n && IsBlank(text[pos])) ++pos;
  if (pos == n || !IsAsciiLetter(text[pos])) return false;
  const std::size_t start = pos;
  while (pos < n && IsWordByte(text[pos])) ++pos;
  const std::string_view word = text.substr(start, pos - start);
  if (CanStartHeaderOrEnd(word) || IsRem(word)) return false;
  // Eight bytes at a time: a place equal to one of the stops becomes zero after the xor, and a
  // zero place sets its high bit in (x - 1) & ~x (a false place only ever follows a true one).
  constexpr uint64_t kOnes = 0x0101010101010101u;
  const auto hasZero = [](uint64_t x) { return (x - kOnes) & ~x & (0x80 * kOnes); };
  for (; pos + 8 <= n; pos += 8) {
    uint64_t word8;
    std::memcpy(&word8, text.data() + pos, sizeof word8);
    if (hasZero(word8 ^ ('"' * kOnes)) | hasZero(word8 ^ ('[' * kOnes)) |
        hasZero(word8 ^ ('\'' * kOnes)) | hasZero(word8 ^ (':' * kOnes))) {
      return false;
    }
  }
  for (; pos < n; ++pos) {
    if (kLineStops[static_cast<unsigned char>(text[pos])]) return false;
  }
  std::size_t end = n;
  while (end > start && IsBlank(text[end - 1])) --end;
  return text[end - 1] != '_';
}

}  // namespace

bool VbaStatementScanner::Next(VbaLogicalLine& out) {
  if (next_ == end_) return false;
  out.statements.clear();
  out.other_code = false;
  out.first_line = ++line_;
  current_.count = 0;
  in_comment_ = false;
  at_logical_start_ = true;
  skipping_ = false;
  plain_ = false;
  if (IsPlainLine(*next_)) {
    out.other_code = true;
    out.last_line = line_;
    ++next_;
    return true;
  }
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
    if (skipping_) {
      pos = Skip(text, pos);
      if (pos == n) return false;
      if (text[pos] == '_') return true;  // a continuation
      if (text[pos] == '\'') {
        in_comment_ = true;
        return CommentContinues(text, pos + 1);
      }
      // A colon ends the statement: the next one is scanned in full.
      skipping_ = false;
      EndStatement(out);
      ++pos;
      continue;
    }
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

std::size_t VbaStatementScanner::Skip(std::string_view text, std::size_t pos) const {
  const std::size_t n = text.size();
  while (pos < n) {
    while (pos < n && !kSkipStops[static_cast<unsigned char>(text[pos])]) ++pos;
    if (pos == n) break;
    switch (text[pos]) {
      case '"':
        // To the closing quote; a doubled one is part of the string.
        for (++pos; pos < n; ++pos) {
          if (text[pos] != '"') continue;
          if (pos + 1 < n && text[pos + 1] == '"') {
            ++pos;
            continue;
          }
          break;
        }
        if (pos < n) ++pos;
        break;
      case '[': {
        const std::size_t close = text.find(']', pos + 1);
        pos = close == std::string_view::npos ? n : close + 1;
        break;
      }
      case '\'':
        return pos;
      case ':':
        if (pos + 1 < n && text[pos + 1] == '=') {
          pos += 2;
          break;
        }
        return pos;
      case '_':
        if (IsContinuationAt(text, pos)) return pos;
        ++pos;
        break;
      default:
        ++pos;
    }
  }
  return pos;
}

void VbaStatementScanner::AddToken(std::string_view text, bool word, int32_t line) {
  at_logical_start_ = false;
  if (current_.count == 0) current_.line = line;
  if (current_.count < VbaStatement::kMaxTokens) current_.tokens[current_.count++] = {text, word};
  if (current_.count == 1 && !CanStartHeaderOrEnd(text)) plain_ = true;
  skipping_ = plain_ || current_.count == VbaStatement::kMaxTokens;
}

void VbaStatementScanner::EndStatement(VbaLogicalLine& out) {
  if (current_.count > 0 && plain_) {
    out.other_code = true;
  } else if (current_.count > 0) {
    out.statements.push_back(current_);
  }
  current_.count = 0;
  skipping_ = false;
  plain_ = false;
}

}  // namespace trevlin::vba
