// A module's outline as the protocol's document symbols: the component, its declarations section
// with the members it declares, and its procedures, each with its range and its name's range in
// the lines of the component's file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/text_position.h"
#include "vba/code/code_lines.h"
#include "vba/files/component_file.h"

namespace trevlin::lsp {

// The protocol's SymbolKind numbers that the outline uses.
enum class SymbolKind : int {
  kModule = 2,
  kNamespace = 3,
  kClass = 5,
  kMethod = 6,
  kProperty = 7,
  kField = 8,
  kEnum = 10,
  kInterface = 11,
  kFunction = 12,
  kVariable = 13,
  kConstant = 14,
  kEnumMember = 22,
  kStruct = 23,
  kEvent = 24,
};

struct OutlineSymbol {
  std::string name;
  std::string detail;  // scope and kind, parameters, type, library
  SymbolKind kind = SymbolKind::kModule;
  Range range;      // the whole declaration: from its first line to its End line
  Range selection;  // its name
  bool procedure = false;
  std::vector<OutlineSymbol> children;
};

// A module's code and where its lines are in its file.
struct ModuleText {
  std::string_view name;
  int32_t type = 1;  // vbext_ComponentType
  const vba::CodeLines* code = nullptr;
  // The hidden attribute lines among the code; none for a module of an Office document.
  const std::vector<vba::ProcedureAttribute>* attributes = nullptr;
  size_t first_code_line = 1;  // the file's line of code line 1
  size_t name_line = 0;        // the file's line of Attribute VB_Name; 0 when there is none
};

// The text of a component type: Module, Class, UserForm ... as trevlin tree --json writes it.
std::string_view ComponentTypeName(int32_t type);

// The component's symbol, with the declarations section (when the module has declaration lines)
// and the procedures below it, in the order of the module.
OutlineSymbol OutlineModule(const ModuleText& module, PositionEncoding encoding);

}  // namespace trevlin::lsp
