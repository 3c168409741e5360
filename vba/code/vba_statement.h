// What a statement means to the procedure index: a procedure's first statement, its End, a
// compiler constant, or any other code.
#pragma once

#include <cstdint>
#include <string_view>

#include "vba/code/vba_lexer.h"

namespace trevlin::vba {

enum class StatementRole {
  kOther,             // any other code: a declaration at module level, a statement in a procedure
  kProcedureHeader,   // [Public|Private|Friend|Static]... Sub|Function|Property Get|Let|Set Name
  kProcedureEnd,      // End Sub, End Function, End Property
  kCompilerConstant,  // #Const
};

// Who may call a procedure, as its header says; Public when it says nothing.
enum class ProcedureScope : uint8_t { kPublic, kPrivate, kFriend };

struct StatementMeaning {
  StatementRole role = StatementRole::kOther;
  int32_t kind = 0;       // the vbext_ProcKind of a header
  std::string_view name;  // a header's procedure name, without a type character (Function F$)
  ProcedureScope scope = ProcedureScope::kPublic;  // of a header
  bool function = false;  // a header's keyword is Function (kind 0 is Sub or Function)
};

// Keywords match without regard to case. The modifiers may come in any order and number; a
// Declare (with or without PtrSafe), Event, Type or Enum statement is kOther, and so is a header
// without a name.
StatementMeaning ClassifyStatement(const VbaStatement& statement);

}  // namespace trevlin::vba
