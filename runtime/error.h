// The runtime's error state: what a failing host call or primitive raises.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace trevlin {

// The error numbers that a user of the editor knows from its run-time errors.
namespace err {
inline constexpr int32_t kInvalidCall = 5;  // Invalid procedure call or argument
inline constexpr int32_t kOutOfMemory = 7;
inline constexpr int32_t kSubscriptOutOfRange = 9;  // Subscript out of range
inline constexpr int32_t kTypeMismatch = 13;
inline constexpr int32_t kProcNotDefined = 35;  // Sub or Function not defined
inline constexpr int32_t kBadFileName = 52;
inline constexpr int32_t kFileNotFound = 53;
inline constexpr int32_t kDeviceIO = 57;
inline constexpr int32_t kFileExists = 58;
inline constexpr int32_t kPermissionDenied = 70;
inline constexpr int32_t kPathFileAccess = 75;
inline constexpr int32_t kPathNotFound = 76;
inline constexpr int32_t kObjectNotSet = 91;
inline constexpr int32_t kInvalidPattern = 93;  // Invalid pattern string
inline constexpr int32_t kObjectRequired = 424;
inline constexpr int32_t kNotSupported = 438;
inline constexpr int32_t kAutomation = 440;
inline constexpr int32_t kInvalidPropertyValue = 380;
inline constexpr int32_t kCannotCreateObject = 429;  // ActiveX component can't create object
inline constexpr int32_t kArgumentNotOptional = 449;
inline constexpr int32_t kWrongArguments = 450;
inline constexpr int32_t kDuplicateKey = 457;
inline constexpr int32_t kIndexOutOfBounds = 35600;
inline constexpr int32_t kElementNotFound = 35601;
inline constexpr int32_t kKeyNotUnique = 35602;
inline constexpr int32_t kInvalidKey = 35603;
inline constexpr int32_t kUnspecified = -2147467259;  // E_FAIL
}  // namespace err

// The editor's own text for a standard error number; empty for a number it does not name.
std::string_view StandardDescription(int32_t number);

// A failure: number, the component that raised it, and its text.
struct Error {
  int32_t number = 0;
  std::string source;
  std::string description;

  friend bool operator==(const Error&, const Error&) = default;
};

// The exception that carries an Error through C++ frames.
class RuntimeError : public std::exception {
 public:
  explicit RuntimeError(Error error);
  const Error& error() const noexcept { return error_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  Error error_;
  std::string what_;
};

// The source that runtime primitives give their errors.
inline constexpr std::string_view kRuntimeSource = "Trevlin";

// Throws a RuntimeError; an empty description takes the standard one of the number.
[[noreturn]] void Raise(int32_t number, std::string_view source = kRuntimeSource,
                        std::string_view description = {});

}  // namespace trevlin
