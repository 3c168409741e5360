// Fuzzing the component-file reader: any bytes, as a module, class, form (with or without its
// .frx) or designer file, in one of a few code pages, read or refused with a file error, never a
// crash, a hang or unbounded memory.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/error.h"
#include "vba/files/code_page.h"
#include "vba/files/component_file.h"

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, made at the first input.
const fs::path& Folder() {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / ("trevlin-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

void Write(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the kind of file, whether a form has its .frx, and the code page.
  static constexpr const char* kExtensions[] = {".bas", ".cls", ".frm", ".dsr"};
  static constexpr int32_t kCodePages[] = {1252, 65001, 932, 950};
  const uint8_t choice = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const fs::path file = Folder() / (std::string("Fuzzed") + kExtensions[choice & 3]);
  Write(file, bytes);
  const fs::path frx = Folder() / "Fuzzed.frx";
  if ((choice & 4) != 0) {
    Write(frx, bytes.substr(0, bytes.size() / 2));
  } else {
    std::error_code ignored;
    fs::remove(frx, ignored);
  }
  try {
    const trevlin::vba::CodePage codePage(kCodePages[(choice >> 3) & 3]);
    trevlin::vba::ReadComponentFile(file, codePage);
  } catch (const trevlin::RuntimeError&) {
    // A file the reader refuses: the error names it, which is all a bad file may do.
  }
  return 0;
}
