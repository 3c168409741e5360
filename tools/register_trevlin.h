// Registering the Trevlin add-in with a simulated editor, from the add-in's own registration.
#pragma once

#include "addin/trevlin_server.h"
#include "scenario/scenario_backend.h"
#include "sim/editor/editor.h"

namespace trevlin::tools {

// Loads the add-in into the editor's process and records it in the editor's list of add-ins,
// so Start() connects it as the editor does. Returns the loaded add-in.
Ref<addin::TrevlinServer> RegisterTrevlin(sim::Editor& editor);

// The simulated backend of scenarios, with the add-in registered in each session's editor.
scenario::BackendFactory SimulatedTrevlin();

}  // namespace trevlin::tools
