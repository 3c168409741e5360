// Loading the embedded type library.
#include "win/server/type_library.h"

#include "runtime/hresult.h"
#include "win/com/module_count.h"

namespace trevlin::win {

ComPtr<ITypeLib> EmbeddedTypeLibrary() {
  ComPtr<ITypeLib> library;
  const HRESULT hr = LoadTypeLibEx(ThisModulePath().c_str(), REGKIND_NONE, library.Put());
  if (FAILED(hr))
    Raise(ErrorNumberOfHResult(hr), kRuntimeSource, "The add-in's type library is missing");
  return library;
}

ComPtr<ITypeInfo> EmbeddedTypeInfo(REFIID iid) {
  ComPtr<ITypeInfo> info;
  const HRESULT hr = EmbeddedTypeLibrary()->GetTypeInfoOfGuid(iid, info.Put());
  if (FAILED(hr))
    Raise(ErrorNumberOfHResult(hr), kRuntimeSource,
          "An interface is missing from the type library");
  return info;
}

}  // namespace trevlin::win
