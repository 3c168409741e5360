// IDispatch's type-information members for an object that publishes no type information (an
// event sink, a test host's object): callers find its members by name.
#pragma once

#include "win/windows_api.h"

namespace trevlin::win {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
template <class Dispatch = IDispatch>
class NoTypeInfo : public Dispatch {
 public:
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
};
#pragma GCC diagnostic pop

}  // namespace trevlin::win
