// A component's code module: its lines and the editor's index of its procedures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/fwd.h"

namespace trevlin::host {

// vbext_ProcKind: Sub and Function share 0; each property kind is its own procedure.
inline constexpr int32_t vbext_pk_Proc = 0;
inline constexpr int32_t vbext_pk_Let = 1;
inline constexpr int32_t vbext_pk_Set = 2;
inline constexpr int32_t vbext_pk_Get = 3;

// Lines count from 1. The procedure queries raise 35 for a name and kind not in the module.
class CodeModule : public Object {
 public:
  virtual int32_t CountOfLines() = 0;
  // The last line of the declarations section; 0 when there is none.
  virtual int32_t CountOfDeclarationLines() = 0;
  // count lines from start, joined with CR LF.
  virtual std::string Lines(int32_t start, int32_t count) = 0;
  // The procedure holding line ("" in the declarations); kind is an output only.
  virtual std::string ProcOfLine(int32_t line, int32_t& kind) = 0;
  virtual int32_t ProcStartLine(std::string_view name, int32_t kind) = 0;
  virtual int32_t ProcBodyLine(std::string_view name, int32_t kind) = 0;
  virtual int32_t ProcCountLines(std::string_view name, int32_t kind) = 0;
  // Text separated by CR LF goes in as consecutive lines before line.
  virtual void InsertLines(int32_t line, std::string_view text) = 0;
  virtual void DeleteLines(int32_t start, int32_t count) = 0;
  virtual void ReplaceLine(int32_t line, std::string_view text) = 0;
  // Puts text above the first procedure, or at the end when there is none.
  virtual void AddFromString(std::string_view text) = 0;
  // The module's code pane, opened if needed.
  virtual Ref<host::CodePane> CodePane() = 0;
  // The component that owns the module.
  virtual Ref<VBComponent> Parent() = 0;
};

}  // namespace trevlin::host
