// mGlobal.ImportFile and mGlobal.ExportFile: component files through the editor's own import
// and export, the file chosen in the system's dialog.
#pragma once

#include "base/m_global.h"

namespace trevlin::commands {

// Imports the chosen file into the editor's active project. False when the user cancelled or
// the import failed (reported).
bool ImportFile(base::mGlobal& g);

// Exports the editor's selected component to the chosen file. The editor writes into a new
// folder beside the target first, and only a complete export replaces what was there, so a
// failing export loses no file. False when nothing was exported.
bool ExportFile(base::mGlobal& g);

}  // namespace trevlin::commands
