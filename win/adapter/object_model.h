// The one way into the adapter: the editor's objects, received as IDispatch, as host/'s object
// model for the core.
#pragma once

#include <cstdint>
#include <memory>

#include "host/host.h"
#include "win/windows_api.h"

namespace trevlin::win {

class DispatchCache;
class DiagnosticsLog;

// One per connection: the objects it hands out share its cache of DISPIDs.
class EditorObjects {
 public:
  EditorObjects();

  Ref<host::VBE> VBE(IDispatch* vbe) const;
  Ref<host::AddIn> AddIn(IDispatch* addIn) const;
  // VBE.MainWindow.HWnd, the owner of the add-in's boxes; raises as the editor does.
  host::WindowHandle MainWindowHandle(const Ref<host::VBE>& vbe) const;
  // Invoke calls made so far through the objects handed out.
  int64_t Calls() const;
  // The diagnostics report the objects' calls go to; nothing for none.
  void SetLog(std::shared_ptr<DiagnosticsLog> log);
  const std::shared_ptr<DispatchCache>& cache() const { return cache_; }

 private:
  std::shared_ptr<DispatchCache> cache_;
};

}  // namespace trevlin::win
