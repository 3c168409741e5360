// The guard at every entry from the system (COM methods, window and timer procedures): any
// failure becomes an HRESULT with the thread's error information, and nothing unwinds further.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/error.h"
#include "win/windows_api.h"

namespace trevlin::win {

// Sets the thread's error information (source, description, the interface) and returns the
// HRESULT of an error: the run-time rule's for a number.
HRESULT ReportError(const Error& error, const IID& iid = GUID_NULL) noexcept;

// Inside a catch: the HRESULT of the exception being handled, its error information set. A
// RuntimeError keeps its number, source and description; bad_alloc is E_OUTOFMEMORY; anything
// else E_FAIL.
HRESULT HResultOfCurrentException(const IID& iid = GUID_NULL) noexcept;

// Runs body; returns S_OK, body's own HRESULT when it returns one, or the failure's.
template <class F>
HRESULT ComGuard(F&& body, const IID& iid = GUID_NULL) noexcept {
  try {
    if constexpr (std::is_same_v<std::invoke_result_t<F>, HRESULT>) {
      return body();
    } else {
      body();
      return S_OK;
    }
  } catch (...) {
    return HResultOfCurrentException(iid);
  }
}

// For window and timer procedures, which have no caller to report to: false when body failed.
// The failure goes to the debugger's output.
bool RunGuarded(std::string_view where, void (*body)(void*), void* context) noexcept;

template <class F>
bool RunGuarded(std::string_view where, F&& body) noexcept {
  using Body = std::remove_reference_t<F>;
  return RunGuarded(
      where, [](void* f) { (*static_cast<Body*>(f))(); },
      const_cast<void*>(static_cast<const void*>(&body)));
}

}  // namespace trevlin::win
