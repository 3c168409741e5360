// Test helpers: the runtime error that a call raises, or its number.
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

// The error that call raises; number 0 when it returns.
template <class Call>
Error RaisedBy(Call&& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.error();
  }
  return Error{};
}

}  // namespace trevlin
