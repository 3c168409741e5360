// Descriptions of file errors that name the file and the line.
#include "vba/files/file_error.h"

#include <string>

#include "runtime/error.h"

namespace trevlin::vba {

void RaiseFileError(int32_t number, std::string_view file, size_t line, std::string_view what) {
  std::string description(file);
  if (line > 0) description += " line " + std::to_string(line);
  description += ": ";
  description += what;
  Raise(number, kRuntimeSource, description);
}

}  // namespace trevlin::vba
