// The hidden watcher form: every 500 ms it lets the connection make what it could not make,
// compares the active project's file marker with the last one seen and asks the document to
// rebuild when it changed.
#pragma once

#include <memory>

#include "base/m_global.h"

namespace trevlin::addin {

class frmTimer : public base::Watcher {
 public:
  static constexpr int32_t kInterval = 500;

  // Loading the form starts its timer.
  explicit frmTimer(std::shared_ptr<base::mGlobal> global);
  // Stops the timer and disconnects its handler.
  ~frmTimer() override;
  frmTimer(const frmTimer&) = delete;
  frmTimer& operator=(const frmTimer&) = delete;

  Ref<host::Timer> Timer1;

  void Timer1_Timer();

  int32_t Interval() override { return Timer1->Interval(); }
  void SetInterval(int32_t milliseconds) override { Timer1->SetInterval(milliseconds); }

 private:
  std::shared_ptr<base::mGlobal> g_;
};

}  // namespace trevlin::addin
