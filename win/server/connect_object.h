// The connection class Connect as the editor creates it: IDTExtensibility2 through its vtable and
// IDispatch, running the core's connection over the adapted object model.
#pragma once

#include "win/windows_api.h"

namespace trevlin::win {

// The class factory's creator: a new Connect object answering iid.
HRESULT CreateConnectObject(REFIID iid, void** out);

}  // namespace trevlin::win
