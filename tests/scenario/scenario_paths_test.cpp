// The paths of a scenario run: $TMP, relative and absolute paths, and a fresh $TMP per run.
#include "scenario/scenario_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace trevlin::scenario {
namespace {

namespace fs = std::filesystem;

TEST(ScenarioPaths, ResolvesTmpRelativeAndAbsolutePaths) {
  const fs::path base = fs::temp_directory_path() / "base";
  const ScenarioPaths paths(base);
  const fs::path tmp = paths.tmp();
  const std::string absolute = (base / "elsewhere").string();
  struct Case {
    std::string_view path;
    fs::path expected;
  };
  const Case cases[] = {
      {"$TMP", tmp},
      {"$TMP/out/Module1.bas", tmp / "out" / "Module1.bas"},
      {"$TMP\\Module1.bas", tmp / "Module1.bas"},
      {"examples/excel-budget", base / "examples" / "excel-budget"},
      {"$TMPDIR/x", base / "$TMPDIR" / "x"},
      {"Übersicht.bas", base / fs::path(u8"Übersicht.bas")},
      {absolute, base / "elsewhere"},
  };
  for (const Case& c : cases) EXPECT_EQ(paths.ResolvePath(c.path), c.expected) << c.path;
  const ScenarioPaths other(base);
  EXPECT_NE(other.tmp(), tmp);
}

}  // namespace
}  // namespace trevlin::scenario
