// The statements of a range of a module's lines, each token with its place, for the outline: the
// names of declarations and procedures, and their parameters and types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "vba/code/code_lines.h"

namespace trevlin::lsp {

// A word (keyword, name, number, [bracketed name]), a string literal with its quotes, or one
// character of punctuation. A type character after a name (Name$) is punctuation of its own.
struct SourceToken {
  std::string_view text;
  bool word = false;
  int32_t line = 0;     // the code line, from 1
  uint32_t column = 0;  // its first byte in that line
};

using SourceStatement = std::vector<SourceToken>;

// The statements of code lines first to last (from 1), in order: physical lines joined at their
// continuations, cut at colons, without comments (' and Rem, continued or not). Tokens point into
// the lines, which must outlive them.
class SourceStatements {
 public:
  SourceStatements(const vba::CodeLines& lines, int32_t first, int32_t last);

  // The next statement that has a token; false after the last.
  bool Next(SourceStatement& out);

 private:
  void ScanLine(std::string_view text, int32_t line);
  void EndStatement();

  const vba::CodeLines& lines_;
  int32_t next_;
  int32_t last_;
  SourceStatement current_;
  std::deque<SourceStatement> ready_;
  bool in_comment_ = false;  // a comment continued onto the next line
  bool continued_ = false;   // the statement goes on on the next line
};

// The tokens from..to (exclusive) as one line of text, spaced as code is usually written.
std::string JoinTokens(const SourceStatement& tokens, std::size_t from, std::size_t to);

// The token is this keyword (ASCII, letter case ignored).
bool IsKeyword(const SourceToken& token, std::string_view keyword);

}  // namespace trevlin::lsp
