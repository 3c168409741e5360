// The ActiveX control: OLE embedding, in-place and UI activation, key routing, drawing and
// persistence, over the site of the document's controls.
#include "win/control/document_control.h"

#include "host/registration.h"
#include "runtime/error.h"
#include "win/com/com_class.h"
#include "win/com/com_guard.h"
#include "win/com/utf16.h"
#include "win/control/document_identity.h"
#include "win/control/win_document_site.h"
#include "win/server/class_ids.h"
#include "win/server/described_dispatch.h"
#include "win/server/loaded_addins.h"
#include "win/server/test_hooks.h"
#include "win/server/type_library.h"

namespace trevlin::win {

namespace {

// OLEMISC_RECOMPOSEONRESIZE | CANTLINKINSIDE | INSIDEOUT | ACTIVATEWHENVISIBLE |
// SETCLIENTSITEFIRST, as registered under MiscStatus.
constexpr DWORD kMiscStatus = 131473;

// The keys a hosted control must claim, or the container keeps them for itself.
bool IsTreeKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_KEYUP) return false;
  switch (message.wParam) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_RETURN:
    case VK_TAB:
    case VK_ADD:
    case VK_SUBTRACT:
    case VK_MULTIPLY:
      return true;
    default:
      return false;
  }
}

class DocumentControl
    : public AggregatableComClass<
          DocumentControl, IOleObject, IOleInPlaceObject, IOleInPlaceActiveObject, IOleControl,
          IViewObject2, IPersistStreamInit, IProvideClassInfo2, DescribedDispatch<DocumentControl>,
          ITrevlinControlProbe, ITrevlinDocumentControl> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {
      Answers<DocumentControl, IOleObject>(),
      Answers<DocumentControl, IOleInPlaceObject>(),
      Answers<DocumentControl, IOleInPlaceActiveObject>(),
      Answers<DocumentControl, IOleInPlaceObject>(IID_IOleWindow),
      Answers<DocumentControl, IOleControl>(),
      Answers<DocumentControl, IViewObject2>(),
      Answers<DocumentControl, IViewObject2>(IID_IViewObject),
      Answers<DocumentControl, IPersistStreamInit>(),
      Answers<DocumentControl, IPersistStreamInit>(IID_IPersist),
      Answers<DocumentControl, IProvideClassInfo2>(),
      Answers<DocumentControl, IProvideClassInfo2>(IID_IProvideClassInfo),
      Answers<DocumentControl, IDispatch>(),
      Answers<DocumentControl, IDispatch>(kDocumentInterfaceId),
      Answers<DocumentControl, ITrevlinControlProbe>(),
      Answers<DocumentControl, ITrevlinDocumentControl>(),
  };

  using AggregatableComClass::AggregatableComClass;

  // The document of the add-in loaded last, on this control's site.
  void MakeDocument() {
    const std::shared_ptr<LoadedAddin> load = LastLoadedAddin();
    if (!load) {
      Raise(
          err::kCannotCreateObject, kRuntimeSource,
          "The tool window is made by the connected add-in: " + std::string(host::kDocumentProgId));
    }
    // The controlling IUnknown: the object's identity, the outer object's when it is aggregated.
    IUnknown* identity = Controlling();
    site_ = MakeRef<WinDocumentSite>(identity, load->system);
    site_->OnFocus([this] { UIActivate(); });
    document_ = load->server->CreateDocument(host::kDocumentProgId, site_);
  }

  ~DocumentControl() override {
    InPlaceDeactivateNow();
    document_ = nullptr;  // it takes its handlers off the controls
    site_ = nullptr;
    if (adviseHolder_) adviseHolder_->Release();
  }

  // ---- IOleObject ----
  HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override {
    return ComGuard([&] {
      clientSite_ = ComPtr<IOleClientSite>(site);
      ReadAmbientUserMode();
    });
  }
  HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override {
    if (!site) return E_POINTER;
    *site = ComPtr<IOleClientSite>(clientSite_).Detach();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Close(DWORD) override {
    return ComGuard([&] { InPlaceDeactivateNow(); });
  }
  HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject** data) override {
    if (data) *data = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND,
                                   LPCRECT) override {
    return ComGuard([&]() -> HRESULT {
      if (site && !clientSite_) clientSite_ = ComPtr<IOleClientSite>(site);
      switch (verb) {
        case OLEIVERB_PRIMARY:
        case OLEIVERB_SHOW:
        case OLEIVERB_INPLACEACTIVATE:
          InPlaceActivate();
          if (verb != OLEIVERB_INPLACEACTIVATE) ShowSurface(true);
          return S_OK;
        case OLEIVERB_UIACTIVATE:
          InPlaceActivate();
          UIActivate();
          return S_OK;
        case OLEIVERB_HIDE:
          ShowSurface(false);
          return S_OK;
        default:
          return OLEOBJ_S_INVALIDVERB;
      }
    });
  }
  HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB** verbs) override {
    return OleRegEnumVerbs(kDocumentClassId, verbs);
  }
  HRESULT STDMETHODCALLTYPE Update() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE IsUpToDate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* clsid) override {
    if (!clsid) return E_POINTER;
    *clsid = kDocumentClassId;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR* type) override {
    if (type) *type = nullptr;
    return OLE_S_USEREG;
  }
  HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!size) return E_POINTER;
    site_->SetExtent(*size);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!size) return E_POINTER;
    *size = site_->extent();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Advise(IAdviseSink* sink, DWORD* connection) override {
    if (!adviseHolder_ && FAILED(CreateOleAdviseHolder(&adviseHolder_))) return E_OUTOFMEMORY;
    return adviseHolder_->Advise(sink, connection);
  }
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD connection) override {
    return adviseHolder_ ? adviseHolder_->Unadvise(connection) : OLE_E_NOCONNECTION;
  }
  HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA** advises) override {
    if (advises) *advises = nullptr;
    return adviseHolder_ ? adviseHolder_->EnumAdvise(advises) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD, DWORD* status) override {
    if (!status) return E_POINTER;
    *status = kMiscStatus;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // ---- IOleWindow, IOleInPlaceObject ----
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (!window) return E_POINTER;
    *window = site_->hwnd();
    return *window ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override {
    return ComGuard([&] { InPlaceDeactivateNow(); });
  }
  HRESULT STDMETHODCALLTYPE UIDeactivate() override {
    return ComGuard([&] { UIDeactivateNow(); });
  }
  HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT) override {
    if (!position) return E_POINTER;
    return ComGuard([&] { site_->Move(*position); });
  }
  HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }

  // ---- IOleInPlaceActiveObject ----
  // The container offers each key here first: the tree's keys go to the tree.
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG message) override {
    if (!message) return E_POINTER;
    HWND tree = site_->tree() ? site_->tree()->hwnd() : nullptr;
    if (!tree || !IsTreeKey(*message)) return S_FALSE;
    if (GetFocus() != tree) SetFocus(tree);
    SendMessageW(tree, message->message, message->wParam, message->lParam);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override {
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }

  // ---- IOleControl ----
  HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override {
    if (!info) return E_POINTER;
    info->hAccel = nullptr;
    info->cAccel = 0;
    info->dwFlags = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnMnemonic(MSG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID) override {
    return ComGuard([&] { ReadAmbientUserMode(); });
  }
  HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL) override { return S_OK; }

  // ---- IViewObject2 ----
  // The surface and its controls as they show, drawn by themselves (WM_PRINT): also without a
  // screen to copy from.
  HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc,
                                 LPCRECTL bounds, LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR),
                                 ULONG_PTR) override {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!dc || !bounds) return E_INVALIDARG;
    return ComGuard([&] { site_->Print(dc, POINT{bounds->left, bounds->top}); });
  }
  HRESULT STDMETHODCALLTYPE GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC,
                                        LOGPALETTE** palette) override {
    if (palette) *palette = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Unfreeze(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override {
    viewSink_ = ComPtr<IAdviseSink>(sink);
    viewAspects_ = aspects;
    viewFlags_ = flags;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) override {
    if (aspects) *aspects = viewAspects_;
    if (flags) *flags = viewFlags_;
    if (sink) *sink = ComPtr<IAdviseSink>(viewSink_).Detach();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) override {
    return GetExtent(aspect, size);
  }

  // ---- IPersistStreamInit: the document keeps nothing between sessions ----
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override { return GetUserClassID(clsid); }
  HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(LPSTREAM) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Save(LPSTREAM, BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) override {
    if (!size) return E_POINTER;
    size->QuadPart = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE InitNew() override { return S_OK; }

  // ---- IProvideClassInfo2 ----
  HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    return ComGuard([&] { *info = EmbeddedTypeInfo(kDocumentClassId).Detach(); });
  }
  // The control raises no events of its own: it has no outgoing interface.
  HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* guid) override {
    if (!guid) return E_POINTER;
    *guid = GUID_NULL;
    return kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID ? E_NOTIMPL : E_INVALIDARG;
  }

  // ---- IDispatch over _docTrevlin, which has no members ----
  static REFIID DescribedBy() { return kDocumentInterfaceId; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID,
                                          DISPID* ids) override {
    for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

  // ---- ITrevlinDocumentControl ----
  HRESULT STDMETHODCALLTYPE SiteIdentity(ULONG_PTR* identity) override {
    if (!identity) return E_POINTER;
    *identity = site_ ? reinterpret_cast<ULONG_PTR>(site_->Identity()) : 0;
    return S_OK;
  }

  // ---- ITrevlinControlProbe, for the test host ----
  HRESULT STDMETHODCALLTYPE TreeWindow(HWND* tree) override {
    if (!tree) return E_POINTER;
    *tree = site_->tree() ? site_->tree()->hwnd() : nullptr;
    return *tree ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE ToolbarWindow(HWND* toolbar) override {
    if (!toolbar) return E_POINTER;
    *toolbar = site_->toolbar() ? site_->toolbar()->hwnd() : nullptr;
    return *toolbar ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE ItemOfKey(BSTR key, INT_PTR* item) override {
    if (!item) return E_POINTER;
    *item = 0;
    return ComGuard([&]() -> HRESULT {
      const WinNode* node =
          site_->tree() ? site_->tree()->Find(Utf8FromUtf16({key ? key : L"", SysStringLen(key)}))
                        : nullptr;
      if (!node || !node->item) return S_FALSE;
      *item = reinterpret_cast<INT_PTR>(node->item);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE NodeOfItem(INT_PTR item, BSTR* key, BSTR* tag, BSTR* image,
                                       BSTR* expandedImage, VARIANT_BOOL* sorted) override {
    if (!key || !tag || !image || !expandedImage || !sorted) return E_POINTER;
    return ComGuard([&]() -> HRESULT {
      HWND tree = site_->tree() ? site_->tree()->hwnd() : nullptr;
      if (!tree || !item) return S_FALSE;
      TVITEMW entry{};
      entry.mask = TVIF_PARAM;
      entry.hItem = reinterpret_cast<HTREEITEM>(item);
      if (!SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&entry))) return S_FALSE;
      const auto* node = reinterpret_cast<const WinNode*>(entry.lParam);
      *key = SysAllocString(Utf16FromUtf8(node->key()).c_str());
      *tag = SysAllocString(Utf16FromUtf8(node->tag()).c_str());
      *image = SysAllocString(Utf16FromUtf8(node->image()).c_str());
      *expandedImage = SysAllocString(Utf16FromUtf8(node->expandedImage()).c_str());
      *sorted = node->sorted() ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE ButtonOfKey(BSTR key, LONG* commandId) override {
    if (!commandId) return E_POINTER;
    *commandId = 0;
    return ComGuard([&]() -> HRESULT {
      const Ref<WinToolbarButton> button =
          site_->toolbar()
              ? site_->toolbar()->Find(Utf8FromUtf16({key ? key : L"", SysStringLen(key)}))
              : nullptr;
      if (!button) return S_FALSE;
      *commandId = button->commandId();
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE ImageKey(LONG index, BSTR* key) override {
    if (!key) return E_POINTER;
    *key = nullptr;
    const Ref<WinImageList>& images = site_->images();
    if (!images || index < 0 || index >= images->Count()) return S_FALSE;
    *key = SysAllocString(Utf16FromUtf8(images->KeyAt(index)).c_str());
    return S_OK;
  }

 private:
  void ReadAmbientUserMode() {
    const ComPtr<IDispatch> ambient = clientSite_.As<IDispatch>();
    if (!ambient) return;
    VARIANT value;
    VariantInit(&value);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (SUCCEEDED(ambient->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, LOCALE_USER_DEFAULT,
                                  DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr)) &&
        V_VT(&value) == VT_BOOL) {
      userMode_ = V_BOOL(&value) != VARIANT_FALSE;
    }
    VariantClear(&value);
  }

  // The window inside the container's, where its in-place site places it; the document's
  // Initialize on the first activation, once the window has its size.
  void InPlaceActivate() {
    if (inPlaceSite_) return;
    ComPtr<IOleInPlaceSite> site = clientSite_.As<IOleInPlaceSite>();
    if (!site) Raise(err::kUnspecified, kRuntimeSource, "The container has no in-place site");
    if (site->CanInPlaceActivate() != S_OK) {
      Raise(err::kUnspecified, kRuntimeSource, "The container refused in-place activation");
    }
    site->OnInPlaceActivate();
    HWND parent = nullptr;
    site->GetWindow(&parent);
    RECT position{}, clip{};
    OLEINPLACEFRAMEINFO frameInfo{};
    frameInfo.cb = sizeof frameInfo;
    frame_.Reset();
    uiWindow_.Reset();
    site->GetWindowContext(frame_.Put(), uiWindow_.Put(), &position, &clip, &frameInfo);
    inPlaceSite_ = site;
    site_->Open(parent, position);
    site_->RaiseInitialize();
  }

  void InPlaceDeactivateNow() {
    if (!inPlaceSite_) return;
    UIDeactivateNow();
    site_->Close();
    const ComPtr<IOleInPlaceSite> site = std::move(inPlaceSite_);
    inPlaceSite_ = nullptr;
    frame_.Reset();
    uiWindow_.Reset();
    site->OnInPlaceDeactivate();
  }

  // UI-active, the container's frame sends this control its keys first.
  void UIActivate() {
    if (!inPlaceSite_ || uiActive_) return;
    uiActive_ = true;
    inPlaceSite_->OnUIActivate();
    auto* active = static_cast<IOleInPlaceActiveObject*>(this);
    if (frame_) frame_->SetActiveObject(active, nullptr);
    if (uiWindow_) uiWindow_->SetActiveObject(active, nullptr);
    HWND tree = site_->tree() ? site_->tree()->hwnd() : nullptr;
    if (tree && GetFocus() != tree) SetFocus(tree);
  }

  void UIDeactivateNow() {
    if (!uiActive_) return;
    uiActive_ = false;
    if (uiWindow_) uiWindow_->SetActiveObject(nullptr, nullptr);
    if (frame_) frame_->SetActiveObject(nullptr, nullptr);
    if (inPlaceSite_) inPlaceSite_->OnUIDeactivate(FALSE);
  }

  void ShowSurface(bool show) {
    if (HWND window = site_->hwnd()) ShowWindow(window, show ? SW_SHOWNA : SW_HIDE);
    site_->CheckVisibility();
  }

  Ref<WinDocumentSite> site_;
  Ref<Object> document_;
  ComPtr<IOleClientSite> clientSite_;
  ComPtr<IOleInPlaceSite> inPlaceSite_;
  ComPtr<IOleInPlaceFrame> frame_;
  ComPtr<IOleInPlaceUIWindow> uiWindow_;
  ComPtr<IAdviseSink> viewSink_;
  IOleAdviseHolder* adviseHolder_ = nullptr;
  DWORD viewAspects_ = 0;
  DWORD viewFlags_ = 0;
  bool uiActive_ = false;
  bool userMode_ = true;
};

}  // namespace

HRESULT CreateDocumentControl(REFIID iid, void** out) {
  const ComPtr<DocumentControl> control = MakeComObject<DocumentControl>();
  control->MakeDocument();
  return control->QueryInterface(iid, out);
}

HRESULT CreateAggregatedDocumentControl(IUnknown* outer, IUnknown** inner) {
  if (!inner) return E_POINTER;
  *inner = nullptr;
  auto* control = new DocumentControl(outer);
  IUnknown* own = control->Inner();  // holds the one reference
  try {
    control->MakeDocument();
  } catch (...) {
    own->Release();
    throw;
  }
  *inner = own;
  return S_OK;
}

}  // namespace trevlin::win
