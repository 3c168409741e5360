// The add-in's type library, embedded in its module as resource 1 TYPELIB.
#pragma once

#include "win/com/com_ptr.h"
#include "win/windows_api.h"

namespace trevlin::win {

// Loaded from this module without registering it: calls within the editor's apartment need no
// registered library. Raises when the resource is missing.
ComPtr<ITypeLib> EmbeddedTypeLibrary();
// The description of one of its interfaces; raises for an interface it does not describe.
ComPtr<ITypeInfo> EmbeddedTypeInfo(REFIID iid);

}  // namespace trevlin::win
