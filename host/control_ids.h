// The Ids of the editor's built-in command-bar controls that the add-in finds and runs.
#pragma once

#include <cstdint>

namespace trevlin::host::control_id {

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
// The Add-Ins menu of the editor's menu bar.
inline constexpr int32_t kAddInsMenu = 30038;

}  // namespace trevlin::host::control_id
