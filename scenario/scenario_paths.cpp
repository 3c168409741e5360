// Resolving scenario paths, and the run's temporary folder.
#include "scenario/scenario_paths.h"

#include <random>
#include <system_error>

#include "runtime/error.h"
#include "scenario/scenario_files.h"

namespace trevlin::scenario {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTmp = "$TMP";

fs::path MakeTemporaryFolder() {
  std::error_code ec;
  const fs::path parent = fs::temp_directory_path(ec);
  if (ec) Raise(err::kPathFileAccess, kRuntimeSource, "No temporary directory: " + ec.message());
  // A random name, tried until one is free: runs in parallel processes never share a folder.
  std::random_device seed;
  std::mt19937_64 random(seed());
  constexpr int kMaxTries = 100;
  for (int attempt = 0; attempt < kMaxTries; ++attempt) {
    const fs::path candidate =
        parent / ("trevlin-scenario-" + std::to_string(random() % 1000000000));
    if (fs::create_directory(candidate, ec)) return candidate;
    if (ec) break;
  }
  Raise(err::kPathFileAccess, kRuntimeSource,
        "Cannot make a temporary folder in " + PathToUtf8(parent) +
            (ec ? ": " + ec.message() : std::string()));
}

}  // namespace

// The base is made absolute at once: the editor takes relative paths from its own current
// directory, which is $TMP.
ScenarioPaths::ScenarioPaths(fs::path base)
    : base_((base.empty() ? fs::current_path() : fs::absolute(base)).lexically_normal()),
      tmp_(MakeTemporaryFolder()) {}

ScenarioPaths::~ScenarioPaths() {
  std::error_code ignored;
  fs::remove_all(tmp_, ignored);
}

fs::path ScenarioPaths::ResolvePath(std::string_view path) const {
  if (path.starts_with(kTmp)) {
    std::string_view rest = path.substr(kTmp.size());
    if (rest.empty()) return tmp_;
    if (rest.front() == '/' || rest.front() == '\\') {
      while (!rest.empty() && (rest.front() == '/' || rest.front() == '\\')) rest.remove_prefix(1);
      return tmp_ / PathFromUtf8(rest);
    }
  }
  const fs::path given = PathFromUtf8(path);
  if (given.is_absolute()) return given;
  return (base_ / given).lexically_normal();
}

std::string ScenarioPaths::Resolve(std::string_view path) const {
  return PathToUtf8(ResolvePath(path));
}

}  // namespace trevlin::scenario
