// The editor's Events object and the click events of a command-bar control, through a sink
// advised on the event object's connection point for as long as a Ref to the event object lives.
// The event object is taken through IUnknown: the library declares its interface on IUnknown, so
// it need answer nothing but IConnectionPointContainer.
#include "win/adapter/adapted.h"
#include "win/adapter/editor_interfaces.h"
#include "win/com/com_class.h"
#include "win/com/com_guard.h"
#include "win/com/no_type_info.h"

namespace trevlin::win {

namespace {

constexpr Member kCommandBarEvents{"Events", L"CommandBarEvents"};

Ref<host::CommandBarEvents> AdaptEventSource(const std::shared_ptr<DispatchCache>& cache,
                                             ComPtr<IUnknown> source);

class AdaptedEvents final : public host::Events, public Adapted {
 public:
  using Adapted::Adapted;
  const void* Identity() const override { return late_.identity(); }

  Ref<host::CommandBarEvents> CommandBarEvents(
      const Ref<host::CommandBarControl>& control) override {
    const OwnedVariant source =
        late_.Get(kCommandBarEvents, Arguments().Add(DispatchOf(control.get())));
    IUnknown* unknown = source.type() == VT_UNKNOWN    ? V_UNKNOWN(source.get())
                        : source.type() == VT_DISPATCH ? V_DISPATCH(source.get())
                                                       : nullptr;
    if (!unknown && source.type() != VT_EMPTY && source.type() != VT_NULL) {
      Raise(err::kObjectRequired, kAdapterSource, "CommandBarEvents gave no object");
    }
    return AdaptEventSource(late_.cache(), ComPtr<IUnknown>(unknown));
  }
};

// A by-reference Boolean of the event's arguments: where the editor's value is read and the
// handler's written back; nullptr when the argument is of another type.
VARIANT_BOOL* BooleanReference(VARIANT& argument) {
  if (V_VT(&argument) == (VT_BYREF | VT_BOOL)) return V_BOOLREF(&argument);
  if (V_VT(&argument) == (VT_BYREF | VT_VARIANT) && V_VT(V_VARIANTREF(&argument)) == VT_BOOL) {
    return &V_BOOL(V_VARIANTREF(&argument));
  }
  return nullptr;
}

// The sink the editor calls: IDispatch answering the event interface, Click only.
class ClickSink : public ComClass<ClickSink, NoTypeInfo<>> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {
      Answers<ClickSink, IDispatch>(),
      Answers<ClickSink, IDispatch>(kDIID_CommandBarControlEvents),
  };

  ClickSink(std::shared_ptr<DispatchCache> cache, host::CommandBarClickHandler handler)
      : cache_(std::move(cache)), handler_(std::move(handler)) {}

  void SetHandler(host::CommandBarClickHandler handler) { handler_ = std::move(handler); }

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    if (!names || !ids) return E_POINTER;
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
      const bool click = i == 0 && names[0] && lstrcmpiW(names[0], L"Click") == 0;
      ids[i] = click ? kDispidClick : DISPID_UNKNOWN;
      if (!click) result = DISP_E_UNKNOWNNAME;
    }
    return result;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                   EXCEPINFO* exception, UINT* argError) override {
    if (dispid != kDispidClick) return DISP_E_MEMBERNOTFOUND;
    if (!params) return E_POINTER;
    if (params->cArgs != 3) return DISP_E_BADPARAMCOUNT;
    // Reversed: [2] the control, [1] handled, [0] CancelDefault.
    VARIANT_BOOL* handled = BooleanReference(params->rgvarg[1]);
    VARIANT_BOOL* cancelDefault = BooleanReference(params->rgvarg[0]);
    if (!handled || !cancelDefault) {
      if (argError) *argError = handled ? 0 : 1;
      return DISP_E_TYPEMISMATCH;
    }
    const HRESULT result = ComGuard([&] {
      if (!handler_) return;
      // Held across the call: a handler may disconnect its own event.
      const host::CommandBarClickHandler handler = handler_;
      Ref<host::CommandBarControl> control =
          Adapt<host::CommandBarControl>(cache_, ObjectOfVariant(params->rgvarg[2]));
      bool handledValue = *handled != VARIANT_FALSE;
      bool cancelValue = *cancelDefault != VARIANT_FALSE;
      handler(control, handledValue, cancelValue);
      *handled = handledValue ? VARIANT_TRUE : VARIANT_FALSE;
      *cancelDefault = cancelValue ? VARIANT_TRUE : VARIANT_FALSE;
    });
    if (SUCCEEDED(result)) return result;
    return FillException(result, exception);
  }

 private:
  // The failure for the editor, as late-bound callers receive one.
  static HRESULT FillException(HRESULT result, EXCEPINFO* exception) {
    if (!exception) return result;
    *exception = EXCEPINFO{};
    exception->scode = result;
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.Put()) == S_OK && info) {
      info->GetSource(&exception->bstrSource);
      info->GetDescription(&exception->bstrDescription);
    }
    return DISP_E_EXCEPTION;
  }

  std::shared_ptr<DispatchCache> cache_;
  host::CommandBarClickHandler handler_;
};

class AdaptedCommandBarEvents final : public host::CommandBarEvents {
 public:
  AdaptedCommandBarEvents(std::shared_ptr<DispatchCache> cache, ComPtr<IUnknown> source)
      : cache_(std::move(cache)), identity_(source.As<IUnknown>()) {}
  ~AdaptedCommandBarEvents() override { Disconnect(); }
  const void* Identity() const override { return identity_.get(); }

  void OnClick(host::CommandBarClickHandler handler) override {
    if (!handler) return Disconnect();
    if (sink_) return sink_->SetHandler(std::move(handler));
    ComPtr<IConnectionPointContainer> container = identity_.As<IConnectionPointContainer>();
    if (!container)
      Raise(err::kNotSupported, kAdapterSource, "CommandBarEvents has no connection points");
    ComPtr<IConnectionPoint> point;
    HRESULT hr = container->FindConnectionPoint(kDIID_CommandBarControlEvents, point.Put());
    if (FAILED(hr)) RaiseFailedCall(hr, nullptr, "FindConnectionPoint");
    ComPtr<ClickSink> sink = MakeComObject<ClickSink>(cache_, std::move(handler));
    DWORD cookie = 0;
    hr = point->Advise(static_cast<IDispatch*>(sink.get()), &cookie);
    if (FAILED(hr)) RaiseFailedCall(hr, nullptr, "Advise");
    point_ = std::move(point);
    sink_ = std::move(sink);
    cookie_ = cookie;
  }

 private:
  void Disconnect() noexcept {
    if (point_) point_->Unadvise(cookie_);
    point_.Reset();
    sink_.Reset();
    cookie_ = 0;
  }

  std::shared_ptr<DispatchCache> cache_;
  ComPtr<IUnknown> identity_;
  ComPtr<IConnectionPoint> point_;
  ComPtr<ClickSink> sink_;
  DWORD cookie_ = 0;
};

Ref<host::CommandBarEvents> AdaptEventSource(const std::shared_ptr<DispatchCache>& cache,
                                             ComPtr<IUnknown> source) {
  if (!source) return nullptr;
  return Ref<host::CommandBarEvents>(
      std::make_shared<AdaptedCommandBarEvents>(cache, std::move(source)));
}

}  // namespace

template <>
Ref<host::Events> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  return MakeAdapted<AdaptedEvents, host::Events>(cache, std::move(object));
}

}  // namespace trevlin::win
