// The handle of a system window, wide enough for either width of Windows.
#pragma once

#include <cstdint>

namespace trevlin::host {

using WindowHandle = std::int64_t;

}  // namespace trevlin::host
