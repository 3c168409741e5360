// The outline's three forms: the drawn tree, JSON (docs/tree-json.md), and tab-separated lines.
#pragma once

#include <memory>
#include <ostream>

#include "tools/outline.h"

namespace trevlin::tools {

// The version of the JSON schema; it changes when a field changes its meaning or goes.
inline constexpr int kTreeJsonVersion = 1;

// One node a line: ">" before the selected node or a blank, two blanks a level, "-" for a node
// whose children follow, "+" for one whose children do not, the text; with line numbers, a
// procedure's first and last line after two blanks ("  12-20").
std::unique_ptr<OutlineWriter> MakeDrawnWriter(std::ostream& out, bool lineNumbers);

// {"version":1,"projects":[...]}: one document, a line for each project and component.
std::unique_ptr<OutlineWriter> MakeJsonWriter(std::ostream& out);

// One line for each project, component and procedure, nine fields apart by tabs: item (project,
// component, procedure), kind (the host, the component's type, the procedure's kind), project,
// component, procedure, scope, path (the project's folder, the component's file), first line,
// last line. A field that does not apply is empty; a tab or line break inside one is a blank.
std::unique_ptr<OutlineWriter> MakeListWriter(std::ostream& out);

}  // namespace trevlin::tools
