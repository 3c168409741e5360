// Builds the procedure index in one pass over the statements and answers the CodeModule queries.
#include "vba/code/procedure_index.h"

#include <algorithm>

#include "runtime/error.h"
#include "runtime/text.h"
#include "vba/code/proc_kind.h"
#include "vba/code/vba_lexer.h"
#include "vba/code/vba_statement.h"

namespace trevlin::vba {
namespace {

bool IsBlankLine(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

int32_t LastNonBlankLine(const CodeLines& lines) {
  int32_t last = 0;
  int32_t line = 0;
  for (std::string_view text : lines) {
    ++line;
    if (!IsBlankLine(text)) last = line;
  }
  return last;
}

std::size_t Slot(std::string_view name, int32_t kind) {
  return HashIgnoreCase(name) * 4 + static_cast<std::size_t>(kind & 3);
}

}  // namespace

ProcedureIndex::ProcedureIndex(const CodeLines& lines)
    : line_count_(static_cast<int32_t>(lines.size())) {
  VbaStatementScanner scanner(lines);
  VbaLogicalLine logical;
  bool open = false;
  int32_t last_code_line = 0;  // of the open procedure
  while (scanner.Next(logical)) {
    bool boundary_here = false;  // a procedure opened or closed on this logical line
    bool has_code = logical.other_code;
    for (const VbaStatement& statement : logical.statements) {
      const StatementMeaning meaning = ClassifyStatement(statement);
      switch (meaning.role) {
        case StatementRole::kCompilerConstant:
          break;
        case StatementRole::kProcedureHeader:
          has_code = true;
          if (boundary_here) break;
          if (open) procedures_.back().end_line = last_code_line;
          Open(meaning, statement.line);
          open = true;
          boundary_here = true;
          break;
        case StatementRole::kProcedureEnd:
          if (!open) {
            has_code = true;
            break;
          }
          procedures_.back().end_line = logical.last_line;
          open = false;
          boundary_here = true;
          break;
        case StatementRole::kOther:
          has_code = true;
          break;
      }
    }
    if (!has_code) continue;
    if (open) {
      last_code_line = logical.last_line;
    } else if (procedures_.empty()) {
      declaration_lines_ = logical.last_line;
    }
  }
  if (open) procedures_.back().end_line = last_code_line;
  if (procedures_.empty()) declaration_lines_ = LastNonBlankLine(lines);
  // An index lives as long as its module is unchanged: no room beyond its procedures.
  procedures_.shrink_to_fit();
  BuildLookup();
}

void ProcedureIndex::Open(const StatementMeaning& header, int32_t body_line) {
  const int32_t start =
      procedures_.empty() ? declaration_lines_ + 1 : procedures_.back().end_line + 1;
  procedures_.push_back({std::string(header.name), header.kind, start, body_line, body_line,
                         header.scope, header.function});
}

void ProcedureIndex::BuildLookup() {
  if (procedures_.size() <= kListedLookup) return;
  std::size_t size = 4;
  while (size < procedures_.size() * 2) size *= 2;
  lookup_.assign(size, 0);
  for (std::size_t i = 0; i < procedures_.size(); ++i) {
    const Procedure& procedure = procedures_[i];
    for (std::size_t slot = Slot(procedure.name, procedure.kind);; ++slot) {
      uint32_t& entry = lookup_[slot & (size - 1)];
      if (entry == 0) {
        entry = static_cast<uint32_t>(i + 1);
        break;
      }
      // A later definition of a name and kind already there is found through the first one.
      const Procedure& other = procedures_[entry - 1];
      if (other.kind == procedure.kind && EqualsIgnoreCase(other.name, procedure.name)) break;
    }
  }
}

std::string_view ProcedureIndex::ProcOfLine(int32_t line, int32_t& kind) const {
  if (line < 1 || line > line_count_) Raise(err::kSubscriptOutOfRange);
  kind = 0;
  const auto after = std::upper_bound(
      procedures_.begin(), procedures_.end(), line,
      [](int32_t l, const Procedure& procedure) { return l < procedure.start_line; });
  if (after == procedures_.begin()) return {};
  const Procedure& procedure = *(after - 1);
  kind = procedure.kind;
  return procedure.name;
}

std::size_t ProcedureIndex::Find(std::string_view name, int32_t kind) const {
  if (lookup_.empty()) {
    for (std::size_t i = 0; i < procedures_.size(); ++i) {
      const Procedure& procedure = procedures_[i];
      if (procedure.kind == kind && EqualsIgnoreCase(procedure.name, name)) return i;
    }
  } else {
    for (std::size_t slot = Slot(name, kind);; ++slot) {
      const uint32_t entry = lookup_[slot & (lookup_.size() - 1)];
      if (entry == 0) break;
      const Procedure& procedure = procedures_[entry - 1];
      if (procedure.kind == kind && EqualsIgnoreCase(procedure.name, name)) return entry - 1;
    }
  }
  Raise(err::kProcNotDefined);
}

int32_t ProcedureIndex::ProcStartLine(std::string_view name, int32_t kind) const {
  return procedures_[Find(name, kind)].start_line;
}

int32_t ProcedureIndex::ProcBodyLine(std::string_view name, int32_t kind) const {
  return procedures_[Find(name, kind)].body_line;
}

int32_t ProcedureIndex::ProcCountLines(std::string_view name, int32_t kind) const {
  const std::size_t i = Find(name, kind);
  const Procedure& procedure = procedures_[i];
  const int32_t last = i + 1 == procedures_.size() ? line_count_ : procedure.end_line;
  return last - procedure.start_line + 1;
}

std::string_view KindText(const Procedure& procedure) {
  switch (procedure.kind) {
    case vbext_pk_Get:
      return "Property Get";
    case vbext_pk_Let:
      return "Property Let";
    case vbext_pk_Set:
      return "Property Set";
    default:
      return procedure.function ? "Function" : "Sub";
  }
}

std::string_view ScopeText(ProcedureScope scope) {
  switch (scope) {
    case ProcedureScope::kPrivate:
      return "Private";
    case ProcedureScope::kFriend:
      return "Friend";
    case ProcedureScope::kPublic:
      break;
  }
  return "Public";
}

}  // namespace trevlin::vba
