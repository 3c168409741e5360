// The rule between a COM HRESULT and a run-time error number, both ways, and the error of a
// failed late-bound call with its exception information.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/error.h"

namespace trevlin {

// The HRESULTs the rule names. (Named apart from the system's macros of the same meaning.)
namespace hr {
inline constexpr int32_t kOk = 0;
inline constexpr int32_t kFail = static_cast<int32_t>(0x80004005);
inline constexpr int32_t kOutOfMemory = static_cast<int32_t>(0x8007000E);
inline constexpr int32_t kMemberNotFound = static_cast<int32_t>(0x80020003);
inline constexpr int32_t kTypeMismatch = static_cast<int32_t>(0x80020005);
inline constexpr int32_t kException = static_cast<int32_t>(0x80020009);
inline constexpr int32_t kBadParamCount = static_cast<int32_t>(0x8002000E);
inline constexpr int32_t kParamNotOptional = static_cast<int32_t>(0x8002000F);
// Severity "failure", facility FACILITY_CONTROL (10): the low word is a run-time error number.
inline constexpr int32_t kControlBase = static_cast<int32_t>(0x800A0000);
}  // namespace hr

// The run-time error number of a failed call's HRESULT: the low word of a FACILITY_CONTROL
// HRESULT (0x800A0005 is 5); 438, 13, 450, 449 and 7 for DISP_E_MEMBERNOTFOUND,
// DISP_E_TYPEMISMATCH, DISP_E_BADPARAMCOUNT, DISP_E_PARAMNOTOPTIONAL and E_OUTOFMEMORY; any other
// HRESULT is its own number.
int32_t ErrorNumberOfHResult(int32_t hresult);

// The HRESULT that reports a failure with that number: FACILITY_CONTROL for the numbers that fit
// its low word (1 to 65535), the number itself for one that is an HRESULT already (negative), and
// E_FAIL otherwise. ErrorNumberOfHResult gives the number back.
int32_t HResultOfErrorNumber(int32_t number);

// An EXCEPINFO's fields, already filled in (its deferred fill-in called) and in UTF-8.
struct ExceptionInfo {
  uint16_t code = 0;  // wCode
  int32_t scode = 0;
  std::string source;
  std::string description;
};

// The error of a failed call: from the exception information when the call returned
// DISP_E_EXCEPTION with it (the number is wCode when set, else that of scode), otherwise from the
// HRESULT. The source and description are kept; an empty description takes the number's standard
// text, an empty source the given fallback.
Error ErrorOfFailedCall(int32_t hresult, const ExceptionInfo* info,
                        std::string_view fallbackSource);

}  // namespace trevlin
