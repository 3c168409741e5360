// The hidden watcher form: every 500 ms it compares the active project's file marker with the
// last one seen and asks the document to rebuild when it changed.
#pragma once

#include <memory>

#include "addin/m_global.h"

namespace trevlin::addin {

class frmTimer : public Object {
 public:
  static constexpr int32_t kInterval = 500;

  // Loading the form starts its timer.
  explicit frmTimer(std::shared_ptr<mGlobal> global);

  Ref<host::Timer> Timer1;

  void Timer1_Timer();

 private:
  std::shared_ptr<mGlobal> g_;
};

}  // namespace trevlin::addin
