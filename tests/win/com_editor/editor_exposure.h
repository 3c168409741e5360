// The test host's editor over COM: any host/ object model (the simulated editor's, in the tests)
// exposed through IDispatch as the real editor's objects are, with the names and DISPIDs of the
// editor's type library, by-reference outputs, failures as EXCEPINFO and connection points for
// the command-bar events. What the Windows adapter is tested against.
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

  // The one COM object of a host object (of its identity); nullptr for nothing.
  win::ComPtr<IDispatch> Expose(const Ref<Object>& object);
  // The host object behind an object this exposure made; nothing for any other.
  Ref<Object> HostObject(IDispatch* object) const;

  // VBE.MainWindow, which host::VBE does not have.
  void SetMainWindow(std::function<Ref<host::Window>()> mainWindow) {
    mainWindow_ = std::move(mainWindow);
  }
  Ref<host::Window> MainWindow() const { return mainWindow_ ? mainWindow_() : nullptr; }

  // IDispatch::Invoke calls received, and objects alive.
  int64_t calls() const { return calls_; }
  void CountCall() { ++calls_; }
  size_t live() const { return live_.size(); }

  // Kept by each exposed object from its creation to its end.
  void Remember(const void* identity, IDispatch* dispatch, Ref<Object> object) {
    live_[identity] = dispatch;
    hosts_[dispatch] = std::move(object);
  }
  void Forget(const void* identity, IDispatch* dispatch) {
    live_.erase(identity);
    hosts_.erase(dispatch);
  }

 private:
  EditorExposure() = default;

  std::unordered_map<const void*, IDispatch*> live_;
  std::unordered_map<IDispatch*, Ref<Object>> hosts_;
  std::function<Ref<host::Window>()> mainWindow_;
  int64_t calls_ = 0;
};

}  // namespace trevlin::testing
