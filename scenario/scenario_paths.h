// The paths of a scenario run: relative ones taken from the scenario's folder, and $TMP, a fresh
// temporary folder that lives as long as the run.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace trevlin::scenario {

class ScenarioPaths {
 public:
  // Makes the temporary folder in the system's temporary directory; raises 75 when it cannot.
  explicit ScenarioPaths(std::filesystem::path base);
  // Removes the temporary folder with everything in it.
  ~ScenarioPaths();
  ScenarioPaths(const ScenarioPaths&) = delete;
  ScenarioPaths& operator=(const ScenarioPaths&) = delete;

  // "$TMP" alone or followed by / or \ starts in the temporary folder; an absolute path stays as
  // it is; any other path is taken from the base folder (made absolute). The result is UTF-8.
  std::string Resolve(std::string_view path) const;
  std::filesystem::path ResolvePath(std::string_view path) const;

  const std::filesystem::path& base() const { return base_; }
  const std::filesystem::path& tmp() const { return tmp_; }

 private:
  std::filesystem::path base_;
  std::filesystem::path tmp_;
};

}  // namespace trevlin::scenario
