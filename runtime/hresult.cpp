// HRESULTs and run-time error numbers.
#include "runtime/hresult.h"

#include <array>
#include <utility>

namespace trevlin {

namespace {

constexpr uint32_t kFacilityMask = 0x7FFF0000;
constexpr uint32_t kFacilityControl = 0x000A0000;
constexpr uint32_t kSeverityFailure = 0x80000000;

constexpr std::array<std::pair<int32_t, int32_t>, 5> kDispatchErrors{{
    {hr::kMemberNotFound, err::kNotSupported},
    {hr::kTypeMismatch, err::kTypeMismatch},
    {hr::kBadParamCount, err::kWrongArguments},
    {hr::kParamNotOptional, err::kArgumentNotOptional},
    {hr::kOutOfMemory, err::kOutOfMemory},
}};

}  // namespace

int32_t ErrorNumberOfHResult(int32_t hresult) {
  const auto bits = static_cast<uint32_t>(hresult);
  if ((bits & kSeverityFailure) != 0 && (bits & kFacilityMask) == kFacilityControl &&
      (bits & 0xFFFF) != 0) {
    return static_cast<int32_t>(bits & 0xFFFF);
  }
  for (const auto& [code, number] : kDispatchErrors) {
    if (code == hresult) return number;
  }
  return hresult;
}

int32_t HResultOfErrorNumber(int32_t number) {
  if (number > 0 && number <= 0xFFFF) return hr::kControlBase | number;
  if (number < 0) return number;
  return hr::kFail;
}

Error ErrorOfFailedCall(int32_t hresult, const ExceptionInfo* info,
                        std::string_view fallbackSource) {
  Error error;
  if (hresult == hr::kException && info != nullptr) {
    error.number = info->code != 0 ? info->code : ErrorNumberOfHResult(info->scode);
    error.source = info->source;
    error.description = info->description;
  } else {
    error.number = ErrorNumberOfHResult(hresult);
  }
  if (error.source.empty()) error.source = fallbackSource;
  if (error.description.empty()) error.description = StandardDescription(error.number);
  return error;
}

}  // namespace trevlin
