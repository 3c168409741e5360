// Window handles of the simulated controls: unique and the same from one run to the next.
#pragma once

#include "host/window_handle.h"

namespace trevlin::sim {

class WindowHandles {
 public:
  // Never 0, which stands for no window.
  host::WindowHandle Next() { return next_ += kStep; }

 private:
  static constexpr host::WindowHandle kStep = 0x10;
  host::WindowHandle next_ = 0x10000;
};

}  // namespace trevlin::sim
