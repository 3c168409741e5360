// Exposing host objects: one COM object per identity, the objects of no exposed type, the
// enumerators of the collections and the connection point of the command-bar events.
#include "tests/win/com_editor/editor_exposure.h"

#include <algorithm>

#include "runtime/hresult.h"
#include "tests/win/com_editor/exposed_object.h"
#include "tests/win/com_editor/native_object.h"
#include "win/adapter/editor_interfaces.h"
#include "win/adapter/late_bound.h"
#include "win/com/com_guard.h"
#include "win/com/no_type_info.h"
#include "win/com/owned_variant.h"

namespace trevlin::testing {

using win::Answers;
using win::ComClass;
using win::ComPtr;
using win::InterfaceEntry;
using win::MakeComObject;

namespace {

constexpr wchar_t kMainWindowClass[] = L"TrevlinTestEditorMain";
class Enumerator : public ComClass<Enumerator, IEnumVARIANT> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {Answers<Enumerator, IEnumVARIANT>()};

  explicit Enumerator(std::vector<ComPtr<IDispatch>> items) : items_(std::move(items)) {}

  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* out, ULONG* fetched) override {
    ULONG given = 0;
    for (; given < count && next_ < items_.size(); ++given, ++next_) {
      win::OwnedVariant(items_[next_].get()).MoveTo(&out[given]);
    }
    if (fetched) *fetched = given;
    return given == count ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    next_ = std::min<size_t>(items_.size(), next_ + count);
    return next_ < items_.size() ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** out) override {
    if (!out) return E_POINTER;
    auto copy = MakeComObject<Enumerator>(items_);
    copy->next_ = next_;
    *out = copy.Detach();
    return S_OK;
  }

 private:
  std::vector<ComPtr<IDispatch>> items_;
  size_t next_ = 0;
};

// An object of no exposed type (a designer, say): no members, as an object of another library
// has none that the add-in calls.
class PlainObject : public ComClass<PlainObject, win::NoTypeInfo<>> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {Answers<PlainObject, IDispatch>()};

  PlainObject(std::shared_ptr<EditorExposure> exposure, Ref<Object> object)
      : exposure_(std::move(exposure)), object_(std::move(object)) {
    exposure_->Remember(object_->Identity(), static_cast<IDispatch*>(this), object_);
  }
  ~PlainObject() override { exposure_->Forget(object_->Identity(), static_cast<IDispatch*>(this)); }

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    exposure_->CountCall();
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  std::shared_ptr<EditorExposure> exposure_;
  Ref<Object> object_;
};

// The events' connection point: one sink at a time, as the editor's Click has one handler per
// event object.
class ClickConnectionPoint : public ComClass<ClickConnectionPoint, IConnectionPoint> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {
      Answers<ClickConnectionPoint, IConnectionPoint>()};
  static constexpr DWORD kCookie = 1;

  ClickConnectionPoint(std::shared_ptr<EditorExposure> exposure, Ref<host::CommandBarEvents> events)
      : exposure_(std::move(exposure)), events_(std::move(events)) {}
  ~ClickConnectionPoint() override { Disconnect(); }

  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override {
    if (!iid) return E_POINTER;
    *iid = win::kDIID_CommandBarControlEvents;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override {
    if (!sink || !cookie) return E_POINTER;
    if (sink_) return CONNECT_E_ADVISELIMIT;
    ComPtr<IDispatch> dispatch;
    if (FAILED(sink->QueryInterface(win::kDIID_CommandBarControlEvents, dispatch.PutVoid())))
      return CONNECT_E_CANNOTCONNECT;
    try {
      events_->OnClick([this](const Ref<host::CommandBarControl>& control, bool& handled,
                              bool& cancelDefault) { Fire(control, handled, cancelDefault); });
    } catch (...) {
      return win::HResultOfCurrentException();
    }
    sink_ = std::move(dispatch);
    *cookie = kCookie;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override {
    if (!sink_ || cookie != kCookie) return CONNECT_E_NOCONNECTION;
    Disconnect();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

 private:
  // Click(control, ByRef handled, ByRef CancelDefault), the arguments reversed; a failing sink
  // fails the event for the editor.
  void Fire(const Ref<host::CommandBarControl>& control, bool& handled, bool& cancelDefault) {
    const ComPtr<IDispatch> sink = sink_;  // the sink may unadvise itself
    if (!sink) return;
    VARIANT_BOOL handledValue = handled ? VARIANT_TRUE : VARIANT_FALSE;
    VARIANT_BOOL cancelValue = cancelDefault ? VARIANT_TRUE : VARIANT_FALSE;
    win::OwnedVariant controlArgument(exposure_->Expose(control).get());
    VARIANT args[3];
    V_VT(&args[0]) = VT_BYREF | VT_BOOL;
    V_BOOLREF(&args[0]) = &cancelValue;
    V_VT(&args[1]) = VT_BYREF | VT_BOOL;
    V_BOOLREF(&args[1]) = &handledValue;
    args[2] = *controlArgument.get();
    DISPPARAMS params{args, nullptr, 3, 0};
    EXCEPINFO exception{};
    const HRESULT hr = sink->Invoke(win::kDispidClick, IID_NULL, LOCALE_USER_DEFAULT,
                                    DISPATCH_METHOD, &params, nullptr, &exception, nullptr);
    if (FAILED(hr)) win::RaiseFailedCall(hr, &exception, "Click");
    handled = handledValue != VARIANT_FALSE;
    cancelDefault = cancelValue != VARIANT_FALSE;
  }

  void Disconnect() noexcept {
    if (!sink_) return;
    try {
      events_->OnClick({});
    } catch (...) {
      // The event object has left the editor: nothing is connected any more.
    }
    sink_.Reset();
  }

  std::shared_ptr<EditorExposure> exposure_;
  Ref<host::CommandBarEvents> events_;
  ComPtr<IDispatch> sink_;
};

// The event source: IUnknown and IConnectionPointContainer, as the library declares
// _CommandBarControlEvents on IUnknown; no IDispatch.
class ExposedEvents : public ComClass<ExposedEvents, IConnectionPointContainer> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {
      Answers<ExposedEvents, IConnectionPointContainer>(),
  };

  ExposedEvents(std::shared_ptr<EditorExposure> exposure, Ref<host::CommandBarEvents> events)
      : exposure_(std::move(exposure)), events_(std::move(events)) {
    point_ = MakeComObject<ClickConnectionPoint>(exposure_, events_);
    exposure_->Remember(events_->Identity(), static_cast<IConnectionPointContainer*>(this),
                        events_);
  }
  ~ExposedEvents() override {
    exposure_->Forget(events_->Identity(), static_cast<IConnectionPointContainer*>(this));
  }

  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
    if (!point) return E_POINTER;
    *point = nullptr;
    if (!IsEqualIID(iid, win::kDIID_CommandBarControlEvents)) return CONNECT_E_NOCONNECTION;
    *point = ComPtr<ClickConnectionPoint>(point_).Detach();
    return S_OK;
  }

 private:
  std::shared_ptr<EditorExposure> exposure_;
  Ref<host::CommandBarEvents> events_;
  ComPtr<ClickConnectionPoint> point_;
};

}  // namespace

ComPtr<IUnknown> ExposeCommandBarEvents(std::shared_ptr<EditorExposure> exposure,
                                        const Ref<host::CommandBarEvents>& events) {
  return ComPtr<IUnknown>(MakeComObject<ExposedEvents>(std::move(exposure), events).get());
}

ComPtr<IUnknown> MakeEnumerator(EditorExposure& exposure, const std::vector<Ref<Object>>& items) {
  std::vector<ComPtr<IDispatch>> exposed;
  for (const Ref<Object>& item : items) exposed.push_back(exposure.Expose(item));
  return ComPtr<IUnknown>(MakeComObject<Enumerator>(std::move(exposed)).get());
}

EditorExposure::~EditorExposure() {
  if (mainHandle_) DestroyWindow(mainHandle_);
}

ComPtr<IUnknown> EditorExposure::ExposeUnknown(const Ref<Object>& object) {
  if (!object) return nullptr;
  if (const auto found = live_.find(object->Identity()); found != live_.end()) {
    return ComPtr<IUnknown>(found->second);
  }
  if (auto native = RefCast<NativeObject>(object)) {
    return ComPtr<IUnknown>(static_cast<IUnknown*>(native->dispatch().get()));
  }
  if (auto events = RefCast<host::CommandBarEvents>(object)) {
    return ExposeCommandBarEvents(shared_from_this(), events);
  }
  if (ComPtr<IUnknown> made = MakeExposedObject(shared_from_this(), object)) return made;
  return ComPtr<IUnknown>(MakeComObject<PlainObject>(shared_from_this(), object).get());
}

ComPtr<IDispatch> EditorExposure::Expose(const Ref<Object>& object) {
  const ComPtr<IUnknown> unknown = ExposeUnknown(object);
  return unknown ? unknown.As<IDispatch>() : nullptr;
}

Ref<Object> EditorExposure::HostObject(IUnknown* object) const {
  if (!object) return nullptr;
  ComPtr<IUnknown> identity;
  if (FAILED(object->QueryInterface(IID_IUnknown, identity.PutVoid()))) return nullptr;
  const auto found = hosts_.find(identity.get());
  return found == hosts_.end() ? nullptr : found->second;
}

HWND EditorExposure::WindowHandle(host::Window& window) {
  const Ref<host::Window> main = MainWindow();
  if (!main || main->Identity() != window.Identity()) return nullptr;
  if (!mainHandle_) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kMainWindowClass;
    RegisterClassExW(&windowClass);  // a second exposure finds it registered
    mainHandle_ = CreateWindowExW(0, kMainWindowClass, L"Microsoft Visual Basic for Applications",
                                  WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!mainHandle_) Raise(err::kUnspecified, "Test host", "The main window could not be made");
  }
  return mainHandle_;
}

}  // namespace trevlin::testing
