// The project's scenario scripts (tests/scenarios/*.scn) as a list of test parameters, and the
// test names made from them, for every suite that runs them all.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace trevlin::testing {

// TREVLIN_SOURCE_DIR, else the source folder the test was built from (TREVLIN_SOURCE_DIR_DEFAULT).
inline std::filesystem::path ScenariosDir() {
  const char* root = std::getenv("TREVLIN_SOURCE_DIR");
  return std::filesystem::path(root != nullptr ? root : TREVLIN_SOURCE_DIR_DEFAULT) / "tests" /
         "scenarios";
}

// The .scn files directly in the folder, sorted; the known-issues folder below is left out. None
// when the folder is not there: each suite checks that it found some.
inline std::vector<std::filesystem::path> ScenarioFiles() {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(ScenariosDir(), ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".scn") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A test name from the file's stem: letters and digits kept, anything else an underscore.
inline std::string ScenarioTestName(const ::testing::TestParamInfo<std::filesystem::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return name;
}

}  // namespace trevlin::testing
