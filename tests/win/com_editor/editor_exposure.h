// The test host's editor over COM: any host/ object model (the simulated editor's, in the tests)
// exposed as the real editor exposes its objects: dual interfaces of a type library that dispatch
// through it (tests/win/com_editor/editor_library.idl), failures as EXCEPINFO, the command-bar
// events' source answering IUnknown and its connection point alone, and a main window with a
// real window handle. What the Windows adapter is tested against.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "host/host.h"
#include "win/com/com_ptr.h"

namespace trevlin::testing {

class EditorExposure : public std::enable_shared_from_this<EditorExposure> {
 public:
  static std::shared_ptr<EditorExposure> Create() {
    return std::shared_ptr<EditorExposure>(new EditorExposure());
  }
  ~EditorExposure();
  EditorExposure(const EditorExposure&) = delete;
  EditorExposure& operator=(const EditorExposure&) = delete;

  // The one COM object of a host object (of its identity); nullptr for nothing, and for an
  // object that answers no IDispatch (the command-bar events' source).
  win::ComPtr<IDispatch> Expose(const Ref<Object>& object);
  win::ComPtr<IUnknown> ExposeUnknown(const Ref<Object>& object);
  // The host object behind an object this exposure made; nothing for any other.
  Ref<Object> HostObject(IUnknown* object) const;

  // VBE.MainWindow, which host::VBE does not have.
  void SetMainWindow(std::function<Ref<host::Window>()> mainWindow) {
    mainWindow_ = std::move(mainWindow);
  }
  Ref<host::Window> MainWindow() const { return mainWindow_ ? mainWindow_() : nullptr; }
  // Window.HWnd: a real (hidden) top-level window for the main window, made when first asked
  // for; the simulated editor's other windows have none.
  HWND WindowHandle(host::Window& window);

  // IDispatch::Invoke calls received, and objects alive.
  int64_t calls() const { return calls_; }
  void CountCall() { ++calls_; }
  size_t live() const { return live_.size(); }

  // Kept by each exposed object from its creation to its end.
  void Remember(const void* identity, IUnknown* unknown, Ref<Object> object) {
    live_[identity] = unknown;
    hosts_[unknown] = std::move(object);
  }
  void Forget(const void* identity, IUnknown* unknown) {
    live_.erase(identity);
    hosts_.erase(unknown);
  }

 private:
  EditorExposure() = default;

  std::unordered_map<const void*, IUnknown*> live_;
  std::unordered_map<IUnknown*, Ref<Object>> hosts_;
  std::function<Ref<host::Window>()> mainWindow_;
  HWND mainHandle_ = nullptr;
  int64_t calls_ = 0;
};

}  // namespace trevlin::testing
