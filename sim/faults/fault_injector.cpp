// Fault injection by object-model type and member name.
#include "sim/faults/fault_injector.h"

#include <algorithm>

namespace trevlin::sim {

namespace {
constexpr std::string_view kDefaultSource = "Trevlin.Simulation";
}

void FaultInjector::Arm(std::string_view type, std::string_view member, int32_t number,
                        int32_t times, std::string_view description, std::string_view source) {
  if (description.empty()) description = StandardDescription(number);
  if (description.empty()) description = "Injected fault";
  if (source.empty()) source = kDefaultSource;
  faults_.push_back(Fault{std::string(type), std::string(member),
                          Error{number, std::string(source), std::string(description)}, times});
}

void FaultInjector::Clear() { faults_.clear(); }

int32_t FaultInjector::Fired(std::string_view type, std::string_view member) const {
  int32_t total = 0;
  for (const Fault& f : faults_) {
    if (f.type == type && f.member == member) total += f.fired;
  }
  return total;
}

void FaultInjector::CheckSlow(std::string_view type, std::string_view member) {
  if (recording_ && std::none_of(recorded_.begin(), recorded_.end(), [&](const auto& seen) {
        return seen.first == type && seen.second == member;
      })) {
    recorded_.emplace_back(type, member);
  }
  auto it = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& f) {
    return f.remaining != 0 && f.type == type && f.member == member;
  });
  if (it == faults_.end()) return;
  if (it->remaining > 0) --it->remaining;
  ++it->fired;
  throw RuntimeError(it->error);
}

}  // namespace trevlin::sim
