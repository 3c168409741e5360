// A COM object of the test host's own (the tool window's control) handed to the add-in through
// the exposed editor as itself, not wrapped: its identity is its canonical IUnknown.
#pragma once

#include "host/host.h"
#include "win/com/com_ptr.h"

namespace trevlin::testing {

class NativeObject : public Object {
 public:
  explicit NativeObject(win::ComPtr<IDispatch> dispatch)
      : dispatch_(std::move(dispatch)), identity_(dispatch_.As<IUnknown>()) {}

  const void* Identity() const override { return identity_.get(); }
  const win::ComPtr<IDispatch>& dispatch() const { return dispatch_; }

 private:
  win::ComPtr<IDispatch> dispatch_;
  win::ComPtr<IUnknown> identity_;
};

}  // namespace trevlin::testing
