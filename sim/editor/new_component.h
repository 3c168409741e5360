// What the editor gives a component it makes itself: its file (header and attributes by type) and
// the extension its export proposes; the base of its name is in component_name.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sim/vba_names.h"
#include "vba/files/component_file.h"
#include "vba/files/component_name.h"

namespace trevlin::sim {

// 1 to 11 and 100; anything else is no component type.
bool IsComponentType(int32_t type);

// Raises 5 for a number that is no component type. The file has no code.
ComponentFile NewComponentFile(int32_t type, std::string_view name);

// A component read without the lines that precede its attributes in a file (a module of an Office
// document) takes the header its type's export writes. A form's designer is not read, so its
// header names no .frx and it has none.
void GiveExportHeader(ComponentFile& component);

// "bas", "cls", "frm" ...; empty for a related document, which has no file of its own.
std::string_view FileExtension(int32_t type);

// A component with these types has no code module: a resource file and a related document.
bool HasCodeModule(int32_t type);

// A component with these types has a designer: forms, pages, controls, documents and designers
// of their own (3, 5 to 9, 11).
bool HasDesigner(int32_t type);

}  // namespace trevlin::sim
