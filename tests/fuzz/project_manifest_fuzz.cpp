// Fuzzing the reader of project.ini: any bytes give a manifest and a list of problems, never a
// crash or an exception.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/error.h"
#include "vba/files/project_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trevlin::vba::ProjectManifest manifest;
  std::vector<trevlin::Error> problems;
  trevlin::vba::ReadProjectManifest(std::string_view(reinterpret_cast<const char*>(data), size),
                                    "project.ini", manifest, problems);
  return 0;
}
