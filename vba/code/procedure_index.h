// The procedure index of a code module: which lines are declarations and which belong to which
// procedure, as the editor's CodeModule reports them.
//
// The editor's rules it copies: a procedure starts on the line after the End line of the
// procedure before it (the first one on the line after the declarations), so blank and comment
// lines above a procedure belong to it; its body line is the first physical line of its Sub,
// Function or Property statement; the last procedure also owns the lines after its End, up to the
// end of the module. Every line number is a physical line, from 1; continued lines count one by
// one. Sub and Function are kind 0; Property Get, Let and Set are each a procedure of their own.
//
// Where the editor's behaviour is not known, it does this:
// - CountOfDeclarationLines is the last physical line of the last statement before the first
//   procedure. Any code outside a procedure is a declaration (Option, Def..., variables, Const,
//   Declare, Event, Implements, Type and Enum blocks with their members, #If/#Else/#End If), except
//   #Const: like a comment it belongs to the procedure below it. With no procedure at all it is
//   the last line that is not blank (comments count): the whole module is declarations then.
//   With no declarations it is 0.
// - ProcOfLine on a line of the declarations, or of a module without procedures, gives "" and
//   kind 0; on a line below 1 or above CountOfLines it raises error 9 (subscript out of range).
// - ProcStartLine, ProcBodyLine and ProcCountLines raise error 35 (Sub or Function not defined)
//   for a name, or a kind, that the module does not have (a kind outside 0 to 3 included).
// - A module that defines a name and kind twice still indexes: each definition is a procedure of
//   its own for ProcOfLine and Procedures(), and the lookups by name find the first one.
// - Any End Sub, End Function or End Property closes the open procedure, whatever started it; one
//   outside a procedure is ordinary code. A header inside an open procedure (a missing End, or two
//   headers under #If) ends that procedure at its last line of code and starts a new one; so does
//   the end of the module. A header on a logical line that has already opened or closed a
//   procedure (Sub A(): Sub B(), End Sub: Sub C()) is ordinary code.
// - A line number or label before a statement (10 Dim x, Done: End Sub) is allowed anywhere.
// - A procedure name is given as written in its header, without a type character (Function F$).
// The lexical choices (continuations in comments, Rem, strings, line numbers) are in vba_lexer.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vba/code/code_lines.h"
#include "vba/code/vba_statement.h"

namespace trevlin::vba {

// Lines from 1, inclusive. end_line is the End line (for the last procedure too, although it
// owns the lines after it).
struct Procedure {
  std::string name;
  int32_t kind = 0;
  int32_t start_line = 0;
  int32_t body_line = 0;
  int32_t end_line = 0;
  ProcedureScope scope = ProcedureScope::kPublic;
  bool function = false;  // kind 0 written as Function rather than Sub

  friend bool operator==(const Procedure&, const Procedure&) = default;
};

// The kind as the outline and its readers name it: "Sub", "Function", "Property Get" ...
std::string_view KindText(const Procedure& procedure);
// "Public", "Private" or "Friend".
std::string_view ScopeText(ProcedureScope scope);

// Built once from a module's lines in linear time; an edited module gets a new index. Lines are
// the text the editor shows, without the hidden Attribute lines.
class ProcedureIndex {
 public:
  ProcedureIndex() = default;  // an empty module
  explicit ProcedureIndex(const CodeLines& lines);
  explicit ProcedureIndex(const std::vector<std::string>& lines)
      : ProcedureIndex(CodeLines(lines)) {}

  int32_t CountOfLines() const { return line_count_; }
  int32_t CountOfDeclarationLines() const { return declaration_lines_; }

  // In logarithmic time. The name stays valid as long as the index.
  std::string_view ProcOfLine(int32_t line, int32_t& kind) const;

  // In constant time on average (a module of a few procedures is searched in order); the name
  // compares without regard to case.
  int32_t ProcStartLine(std::string_view name, int32_t kind) const;
  int32_t ProcBodyLine(std::string_view name, int32_t kind) const;
  int32_t ProcCountLines(std::string_view name, int32_t kind) const;

  // In module order.
  const std::vector<Procedure>& Procedures() const { return procedures_; }

 private:
  // The procedure of that name and kind; raises error 35 if there is none.
  std::size_t Find(std::string_view name, int32_t kind) const;
  void Open(const StatementMeaning& header, int32_t body_line);
  // The first definition of each name and kind, by name without regard to case, in an
  // open-addressed table of procedure numbers + 1 (0 for a free slot): a few bytes a procedure.
  // A module of a few procedures has none: they are searched in order.
  void BuildLookup();
  static constexpr std::size_t kListedLookup = 8;

  int32_t line_count_ = 0;
  int32_t declaration_lines_ = 0;
  std::vector<Procedure> procedures_;  // by start line, so ProcOfLine searches it in halves
  std::vector<uint32_t> lookup_;       // a power of two in size, at least twice the procedures
};

}  // namespace trevlin::vba
