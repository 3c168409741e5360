// A component's procedure list: the texts of its declarations section and procedures, in the
// order of the module, each once, at its first place.
#pragma once

#include <string>

#include "host/code_module.h"
#include "runtime/collection.h"

namespace trevlin::tree {

// Asks the module about every line. A procedure text that comes back after another procedure
// (a name defined in both branches of an #If) is not listed again, and the walk goes on. Ends at
// the first failure with what it gathered; complete, when given, says whether it reached the end.
Collection<std::string> ProcedureListByLine(const Ref<host::CodeModule>& module,
                                            bool* complete = nullptr);

// The same list, stepping from the first line of each procedure to the line after its last,
// so a module costs a few host calls per procedure rather than one per line. A step that would
// not move forward (or that the host refuses) falls back to the next line.
Collection<std::string> ProcedureListByStep(const Ref<host::CodeModule>& module,
                                            bool* complete = nullptr);

}  // namespace trevlin::tree
