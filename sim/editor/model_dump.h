// The simulated editor's state as text, for tests that fail and for the command-line program.
#pragma once

#include <string>

namespace trevlin::sim {

class EditorModel;

// Projects with their components, the selection, the windows, the command bars with their
// controls, and the failures caught from add-in code.
std::string DumpModel(const EditorModel& model);

}  // namespace trevlin::sim
