// The COM add-in's connection and documents for the simulated editor.
#include "tests/win/com_backend/com_addin_server.h"

#include "runtime/error.h"
#include "runtime/hresult.h"
#include "sim/backend/tool_window_lookup.h"
#include "tests/win/com_backend/host_timers.h"
#include "tests/win/com_editor/native_object.h"
#include "trevlin_h.h"
#include "win/com/bstr.h"
#include "win/com/utf16.h"

namespace trevlin::testing {

using win::ComPtr;

namespace {

// The tool window's client area, in pixels.
constexpr int kWindowWidth = 300;
constexpr int kWindowHeight = 460;

// A failed notification as the editor sees it: the add-in's error information, if it left any.
[[noreturn]] void RaiseFailure(HRESULT hr, std::string_view what) {
  std::string description(what);
  ComPtr<IErrorInfo> info;
  if (GetErrorInfo(0, info.Put()) == S_OK && info) {
    win::Bstr text;
    if (SUCCEEDED(info->GetDescription(text.Put())) && text.get()) description = text.Utf8();
  }
  Raise(ErrorNumberOfHResult(hr), "Trevlin.Connect", description);
}

class ComConnection : public host::AddinConnection {
 public:
  ComConnection(ComPtr<IDTExtensibility2> connect, std::shared_ptr<EditorExposure> exposure)
      : connect_(std::move(connect)), exposure_(std::move(exposure)) {}

  void OnConnection(const Ref<host::VBE>& application, int32_t connectMode,
                    const Ref<host::AddIn>& addInInst) override {
    const ComPtr<IDispatch> vbe = exposure_->Expose(application);
    const ComPtr<IDispatch> addIn = exposure_->Expose(addInInst);
    SAFEARRAY* custom = nullptr;
    const HRESULT hr = connect_->OnConnection(vbe.get(), connectMode, addIn.get(), &custom);
    if (FAILED(hr)) RaiseFailure(hr, "OnConnection failed");
  }
  void OnDisconnection(int32_t removeMode) override {
    SAFEARRAY* custom = nullptr;
    const HRESULT hr = connect_->OnDisconnection(removeMode, &custom);
    if (FAILED(hr)) RaiseFailure(hr, "OnDisconnection failed");
  }
  void OnAddInsUpdate() override { Notify(&IDTExtensibility2::OnAddInsUpdate); }
  void OnStartupComplete() override { Notify(&IDTExtensibility2::OnStartupComplete); }
  void OnBeginShutdown() override { Notify(&IDTExtensibility2::OnBeginShutdown); }

 private:
  void Notify(HRESULT (STDMETHODCALLTYPE IDTExtensibility2::*notification)(SAFEARRAY**)) {
    SAFEARRAY* custom = nullptr;
    const HRESULT hr = ((*connect_.get()).*notification)(&custom);
    if (FAILED(hr)) RaiseFailure(hr, "The notification failed");
  }

  ComPtr<IDTExtensibility2> connect_;
  std::shared_ptr<EditorExposure> exposure_;
};

}  // namespace

ComAddinServer::ComAddinServer(sim::Editor& editor, bool hostTimers)
    : editor_(editor),
      exposure_(EditorExposure::Create()),
      timers_(hostTimers ? VirtualTimerSource(editor.clock(), editor.faults()) : nullptr) {
  exposure_->SetMainWindow([&editor] { return Ref<host::Window>(editor.MainWindow()); });
}

ComAddinServer::~ComAddinServer() {
  CloseWindows();
}

void ComAddinServer::CloseWindows() {
  for (const Ref<host::DocumentSite>& site : sites_) site->SetEvents({});
  sites_.clear();
  containers_.clear();
}

Ref<host::AddinConnection> ComAddinServer::CreateConnection(std::string_view progId) {
  CLSID clsid{};
  ComPtr<IDTExtensibility2> connect;
  if (FAILED(CLSIDFromProgID(win::Utf16FromUtf8(progId).c_str(), &clsid)) ||
      FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IDTExtensibility2),
                              connect.PutVoid()))) {
    Raise(err::kCannotCreateObject, "ComAddinServer",
          "ActiveX component can't create object: " + std::string(progId));
  }
  if (timers_) {
    const ComPtr<ITrevlinTestHooks> hooks = connect.As<ITrevlinTestHooks>();
    if (!hooks) Raise(err::kCannotCreateObject, "ComAddinServer", "The add-in has no test hooks");
    hooks->UseTimers(timers_.get());
  }
  return MakeRef<ComConnection>(std::move(connect), exposure_);
}

Ref<Object> ComAddinServer::CreateDocument(std::string_view progId,
                                           const Ref<host::DocumentSite>& site) {
  auto container = std::make_unique<ToolWindowContainer>(progId, kWindowWidth, kWindowHeight);
  ToolWindowContainer* window = container.get();
  auto document = MakeRef<NativeObject>(container->Dispatch());
  containers_.push_back(std::move(container));
  // The editor's tool window is made around the document; it tells the site when it shows.
  host::DocumentEvents events;
  events.Show = [this, window] {
    window->SetCaption(sim::LastToolWindow(editor_).caption());
    window->Show();
  };
  events.Hide = [window] { window->Hide(); };
  site->SetEvents(std::move(events));
  sites_.push_back(site);
  return document;
}

ToolWindowContainer* ComAddinServer::ContainerOf(const Ref<Object>& document) const {
  const Ref<NativeObject> native = RefCast<NativeObject>(document);
  if (!native) return nullptr;
  for (const auto& container : containers_) {
    if (container->Dispatch().As<IUnknown>().get() == native->Identity()) return container.get();
  }
  return nullptr;
}

}  // namespace trevlin::testing
