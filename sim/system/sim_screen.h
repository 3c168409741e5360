// The simulated screen: the application's mouse pointer, with a record of its changes, and the
// size of a pixel in twips.
#pragma once

#include <cstdint>
#include <vector>

#include "host/controls.h"
#include "sim/faults/fault_injector.h"

namespace trevlin::sim {

class SimScreen : public host::Screen {
 public:
  explicit SimScreen(FaultInjector& faults) : faults_(faults) {}

  int32_t MousePointer() override;
  // The pointers 0 to 15 and 99 (custom), as the screen object takes them; another raises 380.
  void SetMousePointer(int32_t pointer) override;
  float TwipsPerPixelX() override;

  // For tests: 15 twips a pixel is 96 dots an inch; every pointer set, in order.
  void SetTwipsPerPixelX(float twips) { twipsPerPixelX_ = twips; }
  int32_t pointer() const { return pointer_; }
  const std::vector<int32_t>& pointerChanges() const { return changes_; }

 private:
  FaultInjector& faults_;
  int32_t pointer_ = host::vbDefault;
  float twipsPerPixelX_ = 15.0f;
  std::vector<int32_t> changes_;
};

}  // namespace trevlin::sim
