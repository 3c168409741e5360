// The module's count of live COM objects and server locks, which DllCanUnloadNow reads, and the
// module's own handle.
#pragma once

#include <string>

#include "win/windows_api.h"

namespace trevlin::win {

void ObjectCreated();
void ObjectDestroyed();
// IClassFactory::LockServer.
void LockModule(bool lock);
// True while an object lives or a lock is held.
bool ModuleInUse();
// The objects alive now, for tests.
long LiveObjects();

// The module this code is linked into (the DLL, or a test program), found by an address inside
// it: the window-class module is the program under Wine, not the DLL.
HMODULE ThisModule();
// Its full path, wide, so any folder name survives.
std::wstring ThisModulePath();

}  // namespace trevlin::win
