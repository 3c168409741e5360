// What only the real editor can tell, for the diagnostics report: its version, the connect mode,
// the bars and controls the add-in looks for, the events object's interfaces, the add-in's load
// behaviour in the registry.
#pragma once

#include <memory>

#include "win/adapter/late_bound.h"
#include "win/diagnostics/diagnostics_log.h"

namespace trevlin::win {

// Writes the facts once for each version of the editor (a report that has them for this version
// already gets one line saying so). Every question the editor refuses is a line of its own with
// its error; nothing here raises.
void NoteEditorFacts(DiagnosticsLog& log, const std::shared_ptr<DispatchCache>& cache,
                     IDispatch* vbe, LONG connectMode) noexcept;

// The LoadBehavior value of the add-in's record as the registry holds it now.
void NoteLoadBehavior(DiagnosticsLog& log, const char* when) noexcept;

}  // namespace trevlin::win
