// IDispatch's type-information members for an object that the embedded type library describes by
// one interface (Derived::DescribedBy()), the description loaded when first asked for.
#pragma once

#include "win/com/com_guard.h"
#include "win/com/com_ptr.h"
#include "win/server/type_library.h"
#include "win/windows_api.h"

namespace trevlin::win {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
template <class Derived, class Dispatch = IDispatch>
class DescribedDispatch : public Dispatch {
 public:
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    return ComGuard([&] { *info = ComPtr<ITypeInfo>(TypeInfo()).Detach(); });
  }

 protected:
  // Raises when the library does not describe the interface.
  const ComPtr<ITypeInfo>& TypeInfo() {
    if (!typeInfo_) typeInfo_ = EmbeddedTypeInfo(Derived::DescribedBy());
    return typeInfo_;
  }

 private:
  ComPtr<ITypeInfo> typeInfo_;
};
#pragma GCC diagnostic pop

}  // namespace trevlin::win
