// Tests of the rule between HRESULTs and run-time error numbers, and of a failed call's error.
#include "runtime/hresult.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace trevlin {
namespace {

struct HResultCase {
  const char* name;
  uint32_t hresult;
  int32_t number;
};

class ErrorNumberOfHResultTest : public ::testing::TestWithParam<HResultCase> {};

TEST_P(ErrorNumberOfHResultTest, MapsTheHResult) {
  EXPECT_EQ(ErrorNumberOfHResult(static_cast<int32_t>(GetParam().hresult)), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ErrorNumberOfHResultTest,
    ::testing::Values(
        HResultCase{"ControlFacilityCarriesFive", 0x800A0005, 5},
        HResultCase{"ControlFacilityCarriesTreeViewErrors", 0x800A8B51, 35665},
        HResultCase{"ControlFacilityWithoutANumberStaysItself", 0x800A0000,
                    static_cast<int32_t>(0x800A0000)},
        HResultCase{"SuccessWithControlFacilityIsNoErrorNumber", 0x000A0005, 0x000A0005},
        HResultCase{"MemberNotFound", 0x80020003, 438}, HResultCase{"TypeMismatch", 0x80020005, 13},
        HResultCase{"BadParamCount", 0x8002000E, 450},
        HResultCase{"ParamNotOptional", 0x8002000F, 449}, HResultCase{"OutOfMemory", 0x8007000E, 7},
        HResultCase{"UnknownNameKeepsItsHResult", 0x80020006, static_cast<int32_t>(0x80020006)},
        HResultCase{"FailKeepsItsHResult", 0x80004005, -2147467259},
        HResultCase{"ClassNotRegisteredKeepsItsHResult", 0x80040154,
                    static_cast<int32_t>(0x80040154)}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HResultOfErrorNumberTest, RoundTripsEveryNumberTheRuleCarries) {
  for (const int32_t number : {1, 5, 9, 91, 438, 35601, 65535, -2147467259}) {
    EXPECT_EQ(ErrorNumberOfHResult(HResultOfErrorNumber(number)), number) << number;
  }
  EXPECT_EQ(static_cast<uint32_t>(HResultOfErrorNumber(91)), 0x800A005Bu);
}

TEST(HResultOfErrorNumberTest, ANumberTheControlFacilityCannotCarryFailsAsEFail) {
  EXPECT_EQ(HResultOfErrorNumber(0), hr::kFail);
  EXPECT_EQ(HResultOfErrorNumber(70000), hr::kFail);
}

TEST(ErrorOfFailedCallTest, TakesNumberSourceAndDescriptionFromTheExceptionInfo) {
  const ExceptionInfo withCode{35601, 0, "MSComctlLib", "Element not found"};
  EXPECT_EQ(ErrorOfFailedCall(hr::kException, &withCode, "Trevlin"),
            (Error{35601, "MSComctlLib", "Element not found"}));

  const ExceptionInfo withScode{0, static_cast<int32_t>(0x800A0035), "VBAProject", ""};
  EXPECT_EQ(ErrorOfFailedCall(hr::kException, &withScode, "Trevlin"),
            (Error{53, "VBAProject", "File not found"}));
}

TEST(ErrorOfFailedCallTest, WithoutExceptionInfoTheHResultDecidesAndTheFallbackNames) {
  EXPECT_EQ(ErrorOfFailedCall(hr::kMemberNotFound, nullptr, "Trevlin"),
            (Error{438, "Trevlin", "Object doesn't support this property or method"}));
  const ExceptionInfo ignored{5, 0, "X", "Y"};
  EXPECT_EQ(ErrorOfFailedCall(hr::kTypeMismatch, &ignored, "VBE"),
            (Error{13, "VBE", "Type mismatch"}));
  const Error unknown = ErrorOfFailedCall(static_cast<int32_t>(0x80040154), nullptr, "VBE");
  EXPECT_EQ(unknown.number, static_cast<int32_t>(0x80040154));
  EXPECT_TRUE(unknown.description.empty());
}

}  // namespace
}  // namespace trevlin
