// Fault injection: makes a member of every object of one object-model type fail on demand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/error.h"
#include "treeview/member_hook.h"

namespace trevlin::sim {

// The tree view control's objects check their faults through its member hook.
class FaultInjector final : public treeview::MemberHook {
 public:
  static constexpr int32_t kAlways = -1;

  // type is the object model's type name ("CodeModule"), member its member's name ("ProcOfLine",
  // "Item" for a lookup). times is how many calls fail, or kAlways. Empty description and source
  // take the standard text of the number and the source "Trevlin.Simulation".
  void Arm(std::string_view type, std::string_view member, int32_t number, int32_t times = 1,
           std::string_view description = {}, std::string_view source = {});
  void Clear();

  // Raises the armed error for type.member, if any; the common case costs one branch. Every
  // member of the simulated object model calls it once, so it also counts the host calls.
  void Check(std::string_view type, std::string_view member) {
    ++calls_;
    if (!faults_.empty() || recording_) CheckSlow(type, member);
  }

  void Entering(std::string_view object, std::string_view member) override {
    Check(object, member);
  }

  // Host calls made so far, for benchmarks that report calls per operation.
  int64_t Calls() const { return calls_; }

  // How many calls a fault has made fail, for tests that check a fault was reached.
  int32_t Fired(std::string_view type, std::string_view member) const;

  // From now on, every member called is noted, once, in the order of first call: the members a
  // session reaches, for a sweep that makes each of them fail.
  void Record() { recording_ = true; }
  const std::vector<std::pair<std::string, std::string>>& Recorded() const { return recorded_; }

 private:
  struct Fault {
    std::string type;
    std::string member;
    Error error;
    int32_t remaining;
    int32_t fired = 0;
  };
  void CheckSlow(std::string_view type, std::string_view member);

  std::vector<Fault> faults_;
  int64_t calls_ = 0;
  bool recording_ = false;
  std::vector<std::pair<std::string, std::string>> recorded_;
};

}  // namespace trevlin::sim
