// The readers' names as the simulated editor's own: the editor is written over vba/ (component
// files, project folders, the procedure index, Office documents), and names them unqualified.
#pragma once

namespace trevlin::vba {}

namespace trevlin::sim {
using namespace trevlin::vba;
}  // namespace trevlin::sim
