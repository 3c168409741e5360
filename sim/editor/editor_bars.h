// The editor's own command bars, with the captions and control Ids that add-ins look up, and
// when each of the editor's commands can run.
#pragma once

#include <cstdint>

#include "sim/editor/editor_command.h"

namespace trevlin::sim {

class EditorModel;

// Control Ids of the editor's commands.
namespace control_id {
inline constexpr int32_t kPrint = 4;
inline constexpr int32_t kInsertUserForm = 512;
inline constexpr int32_t kViewCode = 2553;
inline constexpr int32_t kPropertiesWindow = 2555;
inline constexpr int32_t kProjectExplorer = 2557;
inline constexpr int32_t kViewObject = 2558;
inline constexpr int32_t kProjectProperties = 2578;
inline constexpr int32_t kInsertClassModule = 2579;
inline constexpr int32_t kInsertProcedure = 3037;
inline constexpr int32_t kInsertForm = 3038;
inline constexpr int32_t kInsertModule = 3039;
inline constexpr int32_t kInsertMDIForm = 3040;
inline constexpr int32_t kInsertUserControl = 3041;
inline constexpr int32_t kInsertPropertyPage = 3042;
inline constexpr int32_t kInsertUserDocument = 3044;
inline constexpr int32_t kRemove = 3046;
}  // namespace control_id

// "Menu Bar" with its menus File, View, Insert, Tools and Add-Ins (each also a bar of that
// name), then the Project window's popup "Project Window".
void AddEditorBars(EditorModel& model);

// Whether the command has what it acts on: a selected component, an active project that is not
// locked, an active code window.
bool CanRun(const EditorModel& model, EditorCommand command);

}  // namespace trevlin::sim
