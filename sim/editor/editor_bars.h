// The editor's own command bars, with the captions and control Ids that add-ins look up, and
// when each of the editor's commands can run.
#pragma once

#include <cstdint>

#include "host/control_ids.h"
#include "sim/editor/editor_command.h"

namespace trevlin::sim {

class EditorModel;

namespace control_id = host::control_id;

// "Menu Bar" with its menus File, View, Insert, Tools and Add-Ins (each also a bar of that
// name), then the Project window's popup "Project Window".
void AddEditorBars(EditorModel& model);

// Whether the command has what it acts on: a selected component, an active project that is not
// locked, an active code window.
bool CanRun(const EditorModel& model, EditorCommand command);

}  // namespace trevlin::sim
