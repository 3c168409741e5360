// The editor's COM identifiers that the adapter relies on by number rather than by name.
#pragma once

#include "win/com/guid.h"

namespace trevlin::win {

// The source interface of VBE.Events.CommandBarEvents(control): _dispCommandBarControlEvents.
inline constexpr GUID kDIID_CommandBarControlEvents =
    GuidFromString("{0002E131-0000-0000-C000-000000000046}");
// Its one event: Click(CommandBarControl, ByRef handled As Boolean, ByRef CancelDefault As
// Boolean).
inline constexpr DISPID kDispidClick = 1;

}  // namespace trevlin::win
