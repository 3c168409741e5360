// Test helper: the number of the runtime error that a call raises.
#pragma once

#include <cstdint>

#include "runtime/error.h"

namespace trevlin {

// 0 when the call returns without raising.
template <class Call>
int32_t RaisedNumber(Call&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.error().number;
  }
  return 0;
}

}  // namespace trevlin
