// The simulated screen's pointer and pixel size.
#include "sim/system/sim_screen.h"

#include "runtime/error.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kType = "Screen";
constexpr int32_t kLastStandardPointer = 15;
constexpr int32_t kCustomPointer = 99;
}  // namespace

int32_t SimScreen::MousePointer() {
  faults_.Check(kType, "MousePointer");
  return pointer_;
}

void SimScreen::SetMousePointer(int32_t pointer) {
  faults_.Check(kType, "MousePointer");
  const bool known = (pointer >= 0 && pointer <= kLastStandardPointer) || pointer == kCustomPointer;
  if (!known) Raise(err::kInvalidPropertyValue, kType);
  pointer_ = pointer;
  changes_.push_back(pointer);
}

float SimScreen::TwipsPerPixelX() {
  faults_.Check(kType, "TwipsPerPixelX");
  return twipsPerPixelX_;
}

}  // namespace trevlin::sim
