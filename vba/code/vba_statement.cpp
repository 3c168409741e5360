// Tells procedure headers and ends from other statements by their leading tokens.
#include "vba/code/vba_statement.h"

#include <algorithm>

#include "runtime/text.h"
#include "vba/code/proc_kind.h"

namespace trevlin::vba {
namespace {

// Keywords are ASCII: a word with other letters is never one, whatever it folds to.
bool Is(const VbaToken& token, std::string_view keyword) {
  return token.word && token.text.size() == keyword.size() &&
         std::all_of(token.text.begin(), token.text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; }) &&
         EqualsIgnoreCase(token.text, keyword);
}

bool IsModifier(const VbaToken& token) {
  return Is(token, "Public") || Is(token, "Private") || Is(token, "Friend") || Is(token, "Static");
}

bool IsProcedureKeyword(const VbaToken& token) {
  return Is(token, "Sub") || Is(token, "Function") || Is(token, "Property");
}

// A name starts with a letter; a number or a [bracketed] word is not a procedure's name.
bool IsName(const VbaToken& token) {
  if (!token.word || token.text.empty()) return false;
  const auto c = static_cast<unsigned char>(token.text.front());
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

}  // namespace

StatementMeaning ClassifyStatement(const VbaStatement& statement) {
  const auto& t = statement.tokens;
  const std::size_t n = statement.count;
  if (n >= 2 && !t[0].word && t[0].text == "#" && Is(t[1], "Const")) {
    return {StatementRole::kCompilerConstant, 0, {}};
  }
  if (n >= 2 && Is(t[0], "End") && IsProcedureKeyword(t[1])) {
    return {StatementRole::kProcedureEnd, 0, {}};
  }
  std::size_t i = 0;
  ProcedureScope scope = ProcedureScope::kPublic;
  for (; i < n && IsModifier(t[i]); ++i) {
    if (Is(t[i], "Private")) scope = ProcedureScope::kPrivate;
    if (Is(t[i], "Friend")) scope = ProcedureScope::kFriend;
  }
  if (i >= n) return {};
  int32_t kind = vbext_pk_Proc;
  const bool function = Is(t[i], "Function");
  if (Is(t[i], "Property")) {
    if (i + 1 >= n) return {};
    if (Is(t[i + 1], "Get")) {
      kind = vbext_pk_Get;
    } else if (Is(t[i + 1], "Let")) {
      kind = vbext_pk_Let;
    } else if (Is(t[i + 1], "Set")) {
      kind = vbext_pk_Set;
    } else {
      return {};
    }
    ++i;
  } else if (!Is(t[i], "Sub") && !Is(t[i], "Function")) {
    return {};
  }
  ++i;
  if (i >= n || !IsName(t[i])) return {};
  return {StatementRole::kProcedureHeader, kind, t[i].text, scope, function};
}

}  // namespace trevlin::vba
