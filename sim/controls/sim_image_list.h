// The simulated image list: image keys only; the pictures they name are the host's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/controls.h"
#include "sim/faults/fault_injector.h"

namespace trevlin::sim {

class SimImageList : public host::ImageList {
 public:
  explicit SimImageList(FaultInjector& faults) : faults_(faults) {}

  // Keys are compared without regard to case; an empty key adds an image without one.
  void Add(std::string_view key) override;
  int32_t Count() override;

  bool Contains(std::string_view key) const;
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  FaultInjector& faults_;
  std::vector<std::string> keys_;  // in the order of adding
};

}  // namespace trevlin::sim
