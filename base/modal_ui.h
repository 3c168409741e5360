// Whether the add-in is waiting for the user in modal UI of its own (a box, a file dialog, its
// popup menu), whose message loop keeps dispatching the add-in's timers.
#pragma once

#include <cstdint>

namespace trevlin::base {

// Counts the modal calls in progress: a box shown from inside another's wait counts twice.
class ModalUi {
 public:
  bool Active() const { return depth_ > 0; }

  // Runs one modal call (MsgBox, a file dialog, ShowPopup) as a wait for the user, also when it
  // fails; returns what it returns.
  template <class F>
  decltype(auto) Wait(F&& call) {
    const Scope scope(*this);
    return call();
  }

 private:
  class Scope {
   public:
    explicit Scope(ModalUi& modal) : modal_(modal) { ++modal_.depth_; }
    ~Scope() { --modal_.depth_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ModalUi& modal_;
  };

  int32_t depth_ = 0;
};

}  // namespace trevlin::base
