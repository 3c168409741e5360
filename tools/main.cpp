// The trevlin program: the simulated editor with the add-in, from the command line.
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/command_line.h"
#include "tools/tree_command.h"
#include "vba/files/file_bytes.h"

namespace {

// TREVLIN_MAX_FILE_MB, when it is a whole number of megabytes, sets the most a file is read.
void TakeFileSizeLimit() {
  const char* value = std::getenv("TREVLIN_MAX_FILE_MB");
  if (value == nullptr) return;
  const std::string_view text(value);
  std::size_t megabytes = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), megabytes);
  if (error == std::errc() && end == text.data() + text.size() && megabytes > 0 &&
      megabytes < (std::size_t{1} << 20)) {
    trevlin::vba::SetFileSizeLimit(megabytes << 20);
  }
}

}  // namespace

int main(int argc, char** argv) {
  TakeFileSizeLimit();
  trevlin::tools::LeaveTreeToExit();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return trevlin::tools::RunCommandLine(args, std::cout, std::cerr);
}
