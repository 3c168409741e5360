// What the tests of the trevlin program share: the program run on arguments and input with its
// streams kept, the bundled examples, and a temporary folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/command_line.h"

namespace trevlin::testing {

inline std::filesystem::path SourceDir() {
  const char* root = std::getenv("TREVLIN_SOURCE_DIR");
  return std::filesystem::path(root != nullptr ? root : TREVLIN_SOURCE_DIR_DEFAULT);
}

inline std::string Example(const std::string& name) {
  return (SourceDir() / "examples" / name).string();
}

// trevlin tree's closing line on standard error.
inline std::string TreeSummary(const std::string& projects, const std::string& components,
                               const std::string& leftOut) {
  return "trevlin tree: " + projects + ", " + components + ", " + leftOut + " left out\n";
}

class ProgramTest : public ::testing::Test {
 protected:
  // Named for the test, so tests that run side by side keep apart.
  ProgramTest() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("trevlin-" + std::string(info->test_suite_name()) + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ProgramTest() override { std::filesystem::remove_all(dir_); }

  int Run(const std::vector<std::string>& args, const std::string& input = {}) {
    out.str("");
    err.str("");
    std::istringstream in(input);
    return tools::RunCommandLine(args, in, out, err);
  }

  // Writes the bytes to a file below the test's folder, making its folders.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path path = dir_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  const std::filesystem::path& dir() const { return dir_; }

  std::ostringstream out;
  std::ostringstream err;

 private:
  std::filesystem::path dir_;
};

}  // namespace trevlin::testing
