// One exposed object: a dual interface of the test host's type library implemented over a host
// object, its IDispatch the library's (ITypeInfo::Invoke through DispInvoke), so flags, argument
// counts, optional arguments, PUT against PUTREF and the coercion of arguments are the library's
// and not this code's. A member's failure goes back as its HRESULT with the thread's error
// information, which the library's Invoke turns into DISP_E_EXCEPTION and an EXCEPINFO.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "editor_library_h.h"
#include "host/host.h"
#include "tests/win/com_editor/editor_exposure.h"
#include "win/com/bstr.h"
#include "win/com/com_class.h"
#include "win/com/com_guard.h"

namespace trevlin::testing {

// The description of one interface of the test host's library; raises when it is not there.
win::ComPtr<ITypeInfo> EditorTypeInfo(const IID& iid);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// Interface is the library's dual interface the object implements, Host its host type.
template <class Derived, class Interface, class Host>
class ExposedObject : public win::ComClass<Derived, Interface> {
 public:
  static constexpr win::InterfaceEntry kInterfaces[] = {
      win::Answers<Derived, Interface>(),
      win::Answers<Derived, Interface>(IID_IDispatch),
      win::Answers<Derived, Interface>(__uuidof(Interface)),
  };

  ExposedObject(std::shared_ptr<EditorExposure> exposure, Ref<Host> host)
      : exposure_(std::move(exposure)), host_(std::move(host)) {
    exposure_->Remember(host_->Identity(), static_cast<Interface*>(this), host_);
  }
  ~ExposedObject() override { exposure_->Forget(host_->Identity(), static_cast<Interface*>(this)); }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    return win::ComGuard([&] { *info = Described().Detach(); });
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    return win::ComGuard([&] { return DispGetIDsOfNames(Described().get(), names, count, ids); });
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argError) override {
    if (!IsEqualIID(iid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    exposure_->CountCall();
    return win::ComGuard([&] {
      return DispInvoke(static_cast<Interface*>(this), Described().get(), dispid, flags, params,
                        result, exception, argError);
    });
  }

 protected:
  Host& self() const { return *host_; }
  EditorExposure& exposure() const { return *exposure_; }

  // A member's body: its failure becomes the member's HRESULT and error information.
  template <class F>
  static HRESULT Member(F&& body) noexcept {
    return win::ComGuard(std::forward<F>(body), __uuidof(Interface));
  }
  static HRESULT Out(BSTR* out, std::string_view text) {
    if (!out) return E_POINTER;
    *out = win::Bstr(text).Detach();
    return S_OK;
  }
  static HRESULT Out(long* out, int32_t value) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
  }
  static HRESULT Out(VARIANT_BOOL* out, bool value) {
    if (!out) return E_POINTER;
    *out = value ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  HRESULT Out(IDispatch** out, const Ref<Object>& object) const {
    if (!out) return E_POINTER;
    *out = exposure_->Expose(object).Detach();
    return S_OK;
  }
  // An object argument: the host object behind one of this host's objects; another
  // application's object is refused, as the editor refuses it.
  template <class T>
  Ref<T> In(IUnknown* object) const {
    if (!object) return nullptr;
    Ref<T> host = RefCast<T>(exposure_->HostObject(object));
    if (!host) Raise(err::kInvalidCall, "VBE", "An object of another application");
    return host;
  }

 private:
  win::ComPtr<ITypeInfo> Described() {
    if (!typeInfo_) typeInfo_ = EditorTypeInfo(__uuidof(Interface));
    return typeInfo_;
  }

  std::shared_ptr<EditorExposure> exposure_;
  Ref<Host> host_;
  win::ComPtr<ITypeInfo> typeInfo_;
};

#pragma GCC diagnostic pop

// The COM object of a host object of an exposed type (nothing for another type: the exposure
// gives those an object with no members).
win::ComPtr<IUnknown> MakeExposedObject(std::shared_ptr<EditorExposure> exposure,
                                        const Ref<Object>& object);

// The event source of a control: IUnknown and the connection point of its Click, nothing more.
win::ComPtr<IUnknown> ExposeCommandBarEvents(std::shared_ptr<EditorExposure> exposure,
                                             const Ref<host::CommandBarEvents>& events);

// An enumerator of one snapshot of items, for _NewEnum.
win::ComPtr<IUnknown> MakeEnumerator(EditorExposure& exposure,
                                     const std::vector<Ref<Object>>& items);

}  // namespace trevlin::testing
