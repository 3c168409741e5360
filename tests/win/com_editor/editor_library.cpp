// The test host's type library, a resource of the test program (TYPELIB 2: the add-in's own is
// 1), loaded once.
#include "runtime/error.h"
#include "tests/win/com_editor/exposed_object.h"

namespace trevlin::testing {

namespace {

ITypeLib* EditorLibrary() {
  static ITypeLib* const library = [] {
    wchar_t path[MAX_PATH + 4] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return static_cast<ITypeLib*>(nullptr);
    lstrcatW(path, L"\\2");
    ITypeLib* loaded = nullptr;
    return SUCCEEDED(LoadTypeLibEx(path, REGKIND_NONE, &loaded)) ? loaded : nullptr;
  }();
  if (!library) Raise(err::kUnspecified, "Test host", "The editor's type library is not there");
  return library;
}

}  // namespace

win::ComPtr<ITypeInfo> EditorTypeInfo(const IID& iid) {
  win::ComPtr<ITypeInfo> described;
  if (FAILED(EditorLibrary()->GetTypeInfoOfGuid(iid, described.Put())) || !described) {
    Raise(err::kUnspecified, "Test host", "The editor's type library lacks an interface");
  }
  // A dual interface is described twice: DispInvoke wants its vtable half.
  HREFTYPE vtable = 0;
  win::ComPtr<ITypeInfo> interfaceInfo;
  if (SUCCEEDED(described->GetRefTypeOfImplType(-1, &vtable)) &&
      SUCCEEDED(described->GetRefTypeInfo(vtable, interfaceInfo.Put())) && interfaceInfo) {
    return interfaceInfo;
  }
  return described;
}

}  // namespace trevlin::testing
