// Connect: each OnConnection loads the add-in afresh (its own system services, server and
// adapted objects); OnDisconnection runs the core's part and then lets go of all of it, so that
// nothing of the add-in holds the editor's objects or the module.
#include "win/server/connect_object.h"

#include <memory>

#include "addin/trevlin_server.h"
#include "trevlin_h.h"
#include "win/adapter/object_model.h"
#include "win/com/com_class.h"
#include "win/com/com_guard.h"
#include "win/diagnostics/diagnostics_log.h"
#include "win/diagnostics/editor_facts.h"
#include "win/server/class_ids.h"
#include "win/server/described_dispatch.h"
#include "win/server/loaded_addins.h"
#include "win/server/test_hooks.h"
#include "win/server/type_library.h"
#include "win/system/win_system.h"

namespace trevlin::win {

namespace {

class ConnectObject
    : public ComClass<ConnectObject, DescribedDispatch<ConnectObject, IDTExtensibility2>,
                      ISupportErrorInfo, ITrevlinTestHooks> {
 public:
  static constexpr InterfaceEntry kInterfaces[] = {
      Answers<ConnectObject, IDTExtensibility2>(),
      Answers<ConnectObject, IDispatch>(),
      Answers<ConnectObject, IDispatch>(kConnectInterfaceId),
      Answers<ConnectObject, ISupportErrorInfo>(),
      Answers<ConnectObject, ITrevlinTestHooks>(),
  };

  ~ConnectObject() override { Unload(); }

  // IDispatch, over the type library's description of IDTExtensibility2.
  static REFIID DescribedBy() { return __uuidof(IDTExtensibility2); }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    return ComGuard([&] { return DispGetIDsOfNames(TypeInfo().get(), names, count, ids); });
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argError) override {
    return ComGuard([&] {
      return DispInvoke(static_cast<IDTExtensibility2*>(this), TypeInfo().get(), dispid, flags,
                        params, result, exception, argError);
    });
  }

  HRESULT STDMETHODCALLTYPE OnConnection(IDispatch* application, LONG connectMode,
                                         IDispatch* addInInst, SAFEARRAY**) override {
    log_ = DiagnosticsLog::OpenIfAsked();
    const HRESULT result =
        ComGuard([&] { Load(application, connectMode, addInInst); }, __uuidof(IDTExtensibility2));
    if (log_) {
      log_->SetTracing(false);
      log_->Line("OnConnection returned " + HexOf(result));
      if (SUCCEEDED(result)) NoteEditorFacts(*log_, objects_->cache(), application, connectMode);
    }
    // A host releases an add-in whose connection failed: it holds nothing of the editor then.
    if (FAILED(result)) Unload();
    return result;
  }
  HRESULT STDMETHODCALLTYPE OnDisconnection(LONG removeMode, SAFEARRAY**) override {
    const HRESULT result = ComGuard(
        [&] {
          if (connection_) connection_->OnDisconnection(removeMode);
        },
        __uuidof(IDTExtensibility2));
    if (log_) {
      log_->Line("OnDisconnection with remove mode " + std::to_string(removeMode) + " returned " +
                 HexOf(result));
      // After the user unticked or ticked Loaded/Unloaded and On Startup in the Add-In Manager.
      NoteLoadBehavior(*log_, "at disconnection");
    }
    Unload();
    return result;
  }
  HRESULT STDMETHODCALLTYPE OnAddInsUpdate(SAFEARRAY**) override {
    return Notify(&host::AddinConnection::OnAddInsUpdate);
  }
  HRESULT STDMETHODCALLTYPE OnStartupComplete(SAFEARRAY**) override {
    return Notify(&host::AddinConnection::OnStartupComplete);
  }
  HRESULT STDMETHODCALLTYPE OnBeginShutdown(SAFEARRAY**) override {
    return Notify(&host::AddinConnection::OnBeginShutdown);
  }

  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override {
    const bool ours = IsEqualIID(iid, __uuidof(IDTExtensibility2)) ||
                      IsEqualIID(iid, kConnectInterfaceId) || IsEqualIID(iid, IID_IDispatch);
    return ours ? S_OK : S_FALSE;
  }

  // Only a test host asks for this; the editor never does.
  HRESULT STDMETHODCALLTYPE UseTimers(ITrevlinTimerSource* source) override {
    timerSource_ = ComPtr<ITrevlinTimerSource>(source);
    return S_OK;
  }

 private:
  void Load(IDispatch* application, LONG connectMode, IDispatch* addInInst) {
    Unload();
    const auto step = [this](std::string_view what) {
      if (log_) log_->Line("step: " + std::string(what));
    };
    if (log_) {
      log_->Line("OnConnection of Trevlin, " + std::to_string(sizeof(void*) * 8) +
                 "-bit, connect mode " + std::to_string(connectMode));
      NoteLoadBehavior(*log_, "at connection");
      log_->SetTracing(true);
    }
    if (!application) Raise(err::kObjectRequired, kRuntimeSource, "OnConnection without the VBE");
    objects_ = std::make_unique<EditorObjects>();
    objects_->SetLog(log_);
    step("the add-in's load");
    auto system = MakeRef<WinSystem>(ThisModule());
    system->SetTimerSource(timerSource_);
    server_ = MakeRef<addin::TrevlinServer>(system);
    load_ = std::make_shared<LoadedAddin>(LoadedAddin{server_, system});
    AddLoadedAddin(load_);
    Ref<host::VBE> vbe = objects_->VBE(application);
    step("the owner of the boxes: VBE.MainWindow.HWnd");
    try {
      system->SetOwnerWindow(WindowOfHandle(objects_->MainWindowHandle(vbe)));
    } catch (const RuntimeError&) {
      // No main window to own the boxes: they are shown without an owner.
    }
    step("the connection: the watcher, the menu button, its click, the tool window");
    connection_ = server_->CreateConnection(host::kConnectProgId);
    connection_->OnConnection(vbe, connectMode, objects_->AddIn(addInInst));
    step("connected");
  }

  // Every reference the add-in holds goes: the connection's (its menu item and click events),
  // then the loaded add-in's (its globals, watcher and system services), then the DISPIDs.
  void Unload() noexcept {
    connection_ = nullptr;
    load_.reset();
    server_ = nullptr;
    objects_.reset();
  }

  HRESULT Notify(void (host::AddinConnection::*notification)()) {
    return ComGuard(
        [&] {
          if (connection_) ((*connection_).*notification)();
        },
        __uuidof(IDTExtensibility2));
  }

  std::unique_ptr<EditorObjects> objects_;
  Ref<addin::TrevlinServer> server_;
  std::shared_ptr<LoadedAddin> load_;
  Ref<host::AddinConnection> connection_;
  ComPtr<ITrevlinTimerSource> timerSource_;
  std::shared_ptr<DiagnosticsLog> log_;  // nothing unless the report was asked for
};

}  // namespace

HRESULT CreateConnectObject(REFIID iid, void** out) {
  return MakeComObject<ConnectObject>()->QueryInterface(iid, out);
}

}  // namespace trevlin::win
