// mGlobal.AddMenuCommand: adds one captioned control, with a face copied from an editor button,
// to a command bar or to a popup of it.
#pragma once

#include <cstdint>

#include "base/error_handling.h"
#include "base/m_global.h"

namespace trevlin::commands {

// The new control, or nothing when adding it failed (reported). A face that cannot be copied
// is left off silently. rParent nothing adds to the bar itself; lFaceID 0 copies no face. A
// quiet call reports nothing.
Ref<host::CommandBarControl> AddMenuCommand(
    base::mGlobal& g, const Ref<host::CommandBar>& rCommandBar, int16_t nCaptionID, int32_t lType,
    bool fBeginGroup, const Ref<host::CommandBarControl>& rParent, bool fWithCaption,
    int32_t lFaceID, base::ReportingScope::Reports reports = base::ReportingScope::Reports::kShown);

}  // namespace trevlin::commands
