// Fuzzing the Office document reader: any bytes, as a document, read (its modules' problems
// kept with it) or refused with a file error, never a crash, a hang or unbounded memory.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/error.h"
#include "vba/documents/office_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One file for the whole run; the reader tells a zip package from a compound file by its bytes.
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("trevlin-fuzz-" + std::to_string(::getpid()) + ".xlsm");
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    trevlin::vba::ReadOfficeDocument(file);
  } catch (const trevlin::RuntimeError&) {
    // A document the reader refuses: the error names it, which is all a bad document may do.
  }
  return 0;
}
