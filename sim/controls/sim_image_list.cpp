// The simulated image list's keys.
#include "sim/controls/sim_image_list.h"

#include <algorithm>

#include "runtime/error.h"
#include "runtime/text.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kType = "ImageList";
}

// A linear search: an image list holds a few dozen images.
bool SimImageList::Contains(std::string_view key) const {
  return !key.empty() && std::any_of(keys_.begin(), keys_.end(), [&](const std::string& k) {
    return EqualsIgnoreCase(k, key);
  });
}

void SimImageList::Add(std::string_view key) {
  faults_.Check(kType, "Add");
  if (Contains(key)) Raise(err::kKeyNotUnique, kType);
  keys_.emplace_back(key);
}

int32_t SimImageList::Count() {
  faults_.Check(kType, "Count");
  return static_cast<int32_t>(keys_.size());
}

}  // namespace trevlin::sim
