// The DLL's exports: the class objects, whether it may be unloaded, and per-user registration.
#include <cwctype>
#include <string_view>

#include "win/com/class_factory.h"
#include "win/com/com_guard.h"
#include "win/com/module_count.h"
#include "win/control/document_control.h"
#include "win/server/class_ids.h"
#include "win/server/connect_object.h"
#include "win/server/registration.h"

namespace trevlin::win {
namespace {

// The classes COM creates from the registry: the connection, and the tool window's control that
// the editor makes by ProgID (on its own or aggregated in a container's extender).
constexpr CreatableClass kCreatable[] = {
    {&kConnectClassId, &CreateConnectObject},
    {&kDocumentClassId, &CreateDocumentControl, &CreateAggregatedDocumentControl},
};

// regsvr32 /i with no string passes L"" (Wine) or NULL (Windows): both mean the current user,
// as "user" does. Registration here is always per user; another scope is refused.
bool IsUserScope(PCWSTR commandLine) {
  if (!commandLine || !*commandLine) return true;
  return lstrcmpiW(commandLine, L"user") == 0;
}

}  // namespace
}  // namespace trevlin::win

using namespace trevlin::win;

STDAPI DllCanUnloadNow() {
  return ModuleInUse() ? S_FALSE : S_OK;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* out) {
  return GetClassObjectFromTable(kCreatable, clsid, iid, out);
}

STDAPI DllRegisterServer() {
  return ComGuard([] { return RegisterForUser(ThisModulePath()); });
}

STDAPI DllUnregisterServer() {
  return ComGuard([] { return UnregisterForUser(); });
}

extern "C" HRESULT STDAPICALLTYPE DllInstall(BOOL install, PCWSTR commandLine) {
  if (!IsUserScope(commandLine)) return E_INVALIDARG;
  return install ? DllRegisterServer() : DllUnregisterServer();
}
