// Removing the code of one procedure, or of the declarations section, after asking.
#pragma once

#include "base/m_global.h"
#include "tree/procedure_nodes.h"

namespace trevlin::commands {

// Silent continue: asks, deletes the lines the module reports for the node's procedure, and lists
// the component's procedures afresh.
void ProcCodeRemove(base::mGlobal& g, tree::ProcedureNodes& procedures,
                    const Ref<host::Node>& rNode);

}  // namespace trevlin::commands
