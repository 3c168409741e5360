// The entry check that every object of the simulated editor makes on a contract member.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/error.h"
#include "sim/faults/fault_injector.h"

namespace trevlin::sim {

// The source of the errors that the simulated editor raises itself.
inline constexpr std::string_view kEditorSource = "VBE";

// An object removed from the editor (a removed component, a closed project, a deleted control)
// keeps answering its holder, with an error instead of a crash.
class ModelObject {
 public:
  bool alive() const { return alive_; }

 protected:
  ModelObject(FaultInjector& faults, std::string_view type, int32_t deadError)
      : faults_(faults), type_(type), deadError_(deadError) {}
  ~ModelObject() = default;

  // The injected fault of type.member first, then the check that the object is still there.
  void Enter(std::string_view member) const {
    faults_.Check(type_, member);
    if (!alive_) Raise(deadError_, kEditorSource, "The object has been removed from the editor");
  }
  void MarkRemoved() { alive_ = false; }

 private:
  FaultInjector& faults_;
  std::string_view type_;
  int32_t deadError_;
  bool alive_ = true;
};

}  // namespace trevlin::sim
