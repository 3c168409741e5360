// The container window and its one site object: IOleClientSite, IOleInPlaceSite, IOleControlSite,
// IOleInPlaceFrame and the ambient properties' IDispatch.
#include "tests/win/com_backend/tool_window_container.h"

#include "runtime/error.h"
#include "runtime/hresult.h"
#include "win/com/com_class.h"
#include "win/com/no_type_info.h"
#include "win/com/utf16.h"

namespace trevlin::testing {

using win::Answers;
using win::ComClass;
using win::ComPtr;
using win::InterfaceEntry;

namespace {
constexpr wchar_t kFrameClass[] = L"TrevlinTestToolWindow";

void Check(HRESULT hr, std::string_view what) {
  if (FAILED(hr)) Raise(ErrorNumberOfHResult(hr), "ToolWindowContainer", std::string(what));
}
}  // namespace

class ContainerSite : public ComClass<ContainerSite, IOleClientSite, IOleInPlaceSite,
                                      IOleControlSite, IOleInPlaceFrame, win::NoTypeInfo<>> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {
      Answers<ContainerSite, IOleClientSite>(),
      Answers<ContainerSite, IOleInPlaceSite>(),
      Answers<ContainerSite, IOleControlSite>(),
      Answers<ContainerSite, IOleInPlaceFrame>(),
      Answers<ContainerSite, IOleInPlaceFrame>(IID_IOleInPlaceUIWindow),
      Answers<ContainerSite, IDispatch>(),
  };

  explicit ContainerSite(HWND frame) : frame_(frame) {}

  IOleInPlaceActiveObject* active() const { return active_.get(); }
  RECT Client() const {
    RECT rect{};
    GetClientRect(frame_, &rect);
    return rect;
  }

  // IOleClientSite
  HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override {
    if (container) *container = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow, IOleInPlaceSite
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (!window) return E_POINTER;
    *window = frame_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc,
                                             LPRECT position, LPRECT clip,
                                             LPOLEINPLACEFRAMEINFO info) override {
    if (!frame || !doc || !position || !clip || !info) return E_POINTER;
    *frame = ComPtr<IOleInPlaceFrame>(this).Detach();
    *doc = nullptr;  // the frame is the document window too
    *position = Client();
    *clip = *position;
    info->fMDIApp = FALSE;
    info->hwndFrame = frame_;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override {
    active_.Reset();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }

  // IOleControlSite
  HRESULT STDMETHODCALLTYPE OnControlInfoChanged() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE LockInPlaceActive(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetExtendedControl(IDispatch** control) override {
    if (control) *control = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE OnFocus(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ShowPropertyFrame() override { return E_NOTIMPL; }

  // IOleInPlaceUIWindow, IOleInPlaceFrame: no tools, menus or status line of the editor's.
  HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override {
    return INPLACE_E_NOTOOLSPACE;
  }
  HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override {
    active_ = ComPtr<IOleInPlaceActiveObject>(object);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

  // The ambient properties: the control runs in user mode, as in the editor.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                   EXCEPINFO*, UINT*) override {
    if (dispid != DISPID_AMBIENT_USERMODE || !result) return DISP_E_MEMBERNOTFOUND;
    V_VT(result) = VT_BOOL;
    V_BOOL(result) = VARIANT_TRUE;
    return S_OK;
  }

 private:
  HWND frame_;
  ComPtr<IOleInPlaceActiveObject> active_;
};

// The container's extender, as the editor's forms wrap their controls: the outer object of the
// control's aggregate, with an IDispatch of its own (no members here), passing every other
// interface on to the control. Its IUnknown is the aggregate's identity.
class ControlExtender : public ComClass<ControlExtender, win::NoTypeInfo<>> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {Answers<ControlExtender, IDispatch>()};

  ~ControlExtender() override {
    if (inner_) inner_->Release();
  }

  // The control of clsid, aggregated; raises when it cannot be made.
  void Aggregate(const CLSID& clsid) {
    Check(CoCreateInstance(clsid, static_cast<IDispatch*>(this), CLSCTX_INPROC_SERVER, IID_IUnknown,
                           reinterpret_cast<void**>(&inner_)),
          "The control could not be created inside the extender");
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    const HRESULT own = ComClass::QueryInterface(iid, out);
    if (SUCCEEDED(own) || !inner_) return own;
    return inner_->QueryInterface(iid, out);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  IUnknown* inner_ = nullptr;  // the control's inner unknown: one reference, never delegating
};

ToolWindowContainer::ToolWindowContainer(std::string_view progId, int width, int height) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &ToolWindowContainer::Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kFrameClass;
  RegisterClassExW(&windowClass);  // a second container finds it registered
  RECT outer{0, 0, width, height};
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
  AdjustWindowRectEx(&outer, style, FALSE, WS_EX_TOOLWINDOW);
  frame_ = CreateWindowExW(WS_EX_TOOLWINDOW, kFrameClass, L"", style, 40, 40,
                           outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  if (!frame_) Raise(err::kUnspecified, "ToolWindowContainer", "The window could not be made");
  SetWindowLongPtrW(frame_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  site_ = win::MakeComObject<ContainerSite>(frame_);

  CLSID clsid{};
  Check(CLSIDFromProgID(win::Utf16FromUtf8(progId).c_str(), &clsid), "No class of the ProgID");
  extender_ = win::MakeComObject<ControlExtender>();
  extender_->Aggregate(clsid);
  control_ = ComPtr<IDispatch>(static_cast<IDispatch*>(extender_.get())).As<IOleObject>();
  if (!control_) Raise(err::kUnspecified, "ToolWindowContainer", "The control is no OLE object");
  DWORD misc = 0;
  control_->GetMiscStatus(DVASPECT_CONTENT, &misc);
  if (misc & OLEMISC_SETCLIENTSITEFIRST)
    Check(control_->SetClientSite(site_.get()), "SetClientSite");
  if (const auto persist = control_.As<IPersistStreamInit>()) persist->InitNew();
  if (!(misc & OLEMISC_SETCLIENTSITEFIRST))
    Check(control_->SetClientSite(site_.get()), "SetClientSite");
  const RECT client = site_->Client();
  Check(control_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_.get(), 0, frame_, &client),
        "The control refused in-place activation");
}

ToolWindowContainer::~ToolWindowContainer() {
  if (control_) {
    if (const auto inPlace = control_.As<IOleInPlaceObject>()) inPlace->InPlaceDeactivate();
    control_->Close(OLECLOSE_NOSAVE);
    control_->SetClientSite(nullptr);
    control_.Reset();
  }
  extender_.Reset();
  site_.Reset();
  SetWindowLongPtrW(frame_, GWLP_USERDATA, 0);
  DestroyWindow(frame_);
}

ComPtr<IDispatch> ToolWindowContainer::Dispatch() const {
  return ComPtr<IDispatch>(static_cast<IDispatch*>(extender_.get()));
}

void ToolWindowContainer::SetCaption(std::string_view caption) {
  SetWindowTextW(frame_, win::Utf16FromUtf8(caption).c_str());
}

void ToolWindowContainer::Show() {
  ShowWindow(frame_, SW_SHOWNORMAL);
  SetForegroundWindow(frame_);
  const RECT client = site_->Client();
  control_->DoVerb(OLEIVERB_SHOW, nullptr, site_.get(), 0, frame_, &client);
}

void ToolWindowContainer::Hide() {
  const RECT client = site_->Client();
  control_->DoVerb(OLEIVERB_HIDE, nullptr, site_.get(), 0, frame_, &client);
  ShowWindow(frame_, SW_HIDE);
}

void ToolWindowContainer::Resize(int width, int height) {
  RECT outer{0, 0, width, height};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(frame_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(frame_, GWL_EXSTYLE)));
  SetWindowPos(frame_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ToolWindowContainer::PlaceControl() {
  if (!control_) return;
  if (const auto inPlace = control_.As<IOleInPlaceObject>()) {
    const RECT client = site_->Client();
    inPlace->SetObjectRects(&client, &client);
  }
}

bool ToolWindowContainer::PreTranslate(MSG& message) {
  if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
  if (!IsChild(frame_, message.hwnd)) return false;
  if (IOleInPlaceActiveObject* active = site_->active()) {
    if (active->TranslateAccelerator(&message) == S_OK) return true;
  }
  switch (message.wParam) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_TAB:
    case VK_RETURN:
      return message.message == WM_KEYDOWN || message.message == WM_KEYUP;
    default:
      return false;
  }
}

LRESULT CALLBACK ToolWindowContainer::Procedure(HWND hwnd, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
  auto* self = reinterpret_cast<ToolWindowContainer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self && message == WM_SIZE) {
    self->PlaceControl();
    return 0;
  }
  // The close box hides the window, as a tool window of the editor does; the editor's own part
  // of that is the test's.
  if (self && message == WM_CLOSE) return 0;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace trevlin::testing
