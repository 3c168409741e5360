// Standard error texts and the exception that carries an Error.
#include "runtime/error.h"

#include <array>
#include <utility>

namespace trevlin {

std::string_view StandardDescription(int32_t number) {
  static constexpr std::array<std::pair<int32_t, std::string_view>, 27> kTexts{{
      {err::kInvalidCall, "Invalid procedure call or argument"},
      {err::kOutOfMemory, "Out of memory"},
      {err::kSubscriptOutOfRange, "Subscript out of range"},
      {err::kTypeMismatch, "Type mismatch"},
      {err::kProcNotDefined, "Sub or Function not defined"},
      {err::kBadFileName, "Bad file name or number"},
      {err::kFileNotFound, "File not found"},
      {err::kDeviceIO, "Device I/O error"},
      {err::kFileExists, "File already exists"},
      {err::kPermissionDenied, "Permission denied"},
      {err::kPathFileAccess, "Path/File access error"},
      {err::kPathNotFound, "Path not found"},
      {err::kObjectNotSet, "Object variable or With block variable not set"},
      {err::kInvalidPattern, "Invalid pattern string"},
      {err::kObjectRequired, "Object required"},
      {err::kNotSupported, "Object doesn't support this property or method"},
      {err::kAutomation, "Automation error"},
      {err::kInvalidPropertyValue, "Invalid property value"},
      {err::kCannotCreateObject, "ActiveX component can't create object"},
      {err::kArgumentNotOptional, "Argument not optional"},
      {err::kWrongArguments, "Wrong number of arguments or invalid property assignment"},
      {err::kDuplicateKey, "This key is already associated with an element of this collection"},
      {err::kIndexOutOfBounds, "Index out of bounds"},
      {err::kElementNotFound, "Element not found"},
      {err::kKeyNotUnique, "Key is not unique in collection"},
      {err::kInvalidKey, "Invalid key"},
      {err::kUnspecified, "Unspecified error"},
  }};
  for (const auto& [n, text] : kTexts) {
    if (n == number) return text;
  }
  return {};
}

RuntimeError::RuntimeError(Error error) : error_(std::move(error)) {
  what_ = std::to_string(error_.number) + ": " + error_.description;
}

void Raise(int32_t number, std::string_view source, std::string_view description) {
  if (description.empty()) description = StandardDescription(number);
  throw RuntimeError(Error{number, std::string(source), std::string(description)});
}

}  // namespace trevlin
