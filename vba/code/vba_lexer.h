// The statement scanner: joins a module's physical lines into logical lines at line continuations
// and cuts each logical line into statements, without the text of comments and strings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vba/code/code_lines.h"

namespace trevlin::vba {

// A word (keyword, identifier, number, [bracketed name]) or one character of punctuation; a
// string literal is one token that is not a word, so its text never reads as a keyword.
struct VbaToken {
  std::string_view text;
  bool word = false;
};

// The leading tokens of one statement: enough to tell its meaning to the procedure index
// ("Public Static Property Get Name (" needs six); the rest of the statement is skipped.
struct VbaStatement {
  static constexpr std::size_t kMaxTokens = 8;
  std::array<VbaToken, kMaxTokens> tokens{};
  std::size_t count = 0;
  int32_t line = 0;  // the physical line of its first token, from 1
};

// Physical lines first_line to last_line (from 1) joined by continuations; its statements are
// the code between colons, so a blank or comment line has none. A statement whose first token
// already tells that it is no procedure header, End or #Const (x = 1, Dim y, If z Then) is not
// kept: other_code says there was one.
struct VbaLogicalLine {
  int32_t first_line = 0;
  int32_t last_line = 0;
  std::vector<VbaStatement> statements;
  bool other_code = false;
};

// The lexical rules it follows, as the editor's:
// - A continuation is "_" preceded by white space (or first on its physical line) and followed
//   only by white space, outside strings. Inside a comment (' or Rem) it continues the comment:
//   the next physical line is comment too.
// - A string runs from " to the next " that is not doubled; one left open ends with its physical
//   line, and a "_" inside it does not continue the line.
// - Rem starts a comment only as the first word of a statement (after a colon too).
// - A number first on a logical line is a line number and is skipped; a label ("Retry:") is a
//   statement of its own, cut off by its colon. ":=" (a named argument) does not cut.
// - A colon inside a date literal (#10:30#) cuts the statement too: the pieces start with digits,
//   never with a keyword, so the index is not affected.
// The scan reads every byte once and never fails: stray bytes are punctuation, bytes from 0x80
// up are letters (UTF-8 names).
class VbaStatementScanner {
 public:
  explicit VbaStatementScanner(const CodeLines& lines) : next_(lines.begin()), end_(lines.end()) {}

  // Fills `out` with the next logical line; false once every line has been read.
  bool Next(VbaLogicalLine& out);

 private:
  // Scans one physical line into `out`; true if the logical line goes on to the next one.
  bool ScanPhysicalLine(std::string_view text, int32_t line, VbaLogicalLine& out);
  void AddToken(std::string_view text, bool word, int32_t line);
  void EndStatement(VbaLogicalLine& out);
  // Past the rest of a statement whose first token already tells that it is no header, End or
  // #Const: to the comment, colon or continuation that ends it on this line (their position),
  // or to the end of the line. Strings and [names] are stepped over.
  std::size_t Skip(std::string_view text, std::size_t pos) const;

  CodeLines::const_iterator next_;
  CodeLines::const_iterator end_;
  int32_t line_ = 0;  // of next_, from 1
  VbaStatement current_;
  bool in_comment_ = false;
  bool at_logical_start_ = true;
  bool skipping_ = false;  // the rest of the current statement does not matter
  bool plain_ = false;     // the current statement is other code, known by its first token
};

}  // namespace trevlin::vba
