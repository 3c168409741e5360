// Listing a project folder in a stable order and reading each file on its own.
#include "sim/files/project_folder.h"

#include "host/vb_component.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include "runtime/text.h"
#include "sim/files/file_bytes.h"
#include "sim/files/file_error.h"
#include "sim/files/utf8_path.h"

namespace trevlin::sim {
namespace {

namespace fs = std::filesystem;

bool IsComponentFile(const fs::path& name) {
  static constexpr std::array<std::string_view, 4> kExtensions = {".bas", ".cls", ".frm", ".dsr"};
  const std::string extension = PathToUtf8(name.extension());
  return std::any_of(kExtensions.begin(), kExtensions.end(),
                     [&](std::string_view e) { return EqualsIgnoreCase(e, extension); });
}

// The file names of the folder's files, by name without regard to case; names equal but for
// case keep their byte order, so the order never depends on the listing.
std::vector<std::string> ListFiles(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code type_ec;
    if (it->is_directory(type_ec)) continue;
    names.push_back(PathToUtf8(it->path().filename()));
  }
  if (ec) RaiseFileError(err::kPathFileAccess, PathToUtf8(dir), 0, "the folder cannot be listed");
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int order = CompareIgnoreCase(a, b);
    return order != 0 ? order < 0 : a < b;
  });
  return names;
}

std::string AbsoluteFolder(const fs::path& dir) {
  std::error_code ec;
  fs::path absolute = fs::absolute(dir, ec).lexically_normal();
  if (!absolute.has_filename()) absolute = absolute.parent_path();
  return PathToUtf8(absolute.make_preferred());
}

}  // namespace

ProjectFolder ReadProjectFolder(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    RaiseFileError(err::kPathNotFound, PathToUtf8(dir), 0, "no such folder");
  }
  ProjectFolder project;
  project.manifest.file_name = AbsoluteFolder(dir);
  const std::vector<std::string> names = ListFiles(dir);

  const auto manifest = std::find_if(names.begin(), names.end(), [](const std::string& name) {
    return EqualsIgnoreCase(name, kManifestFileName);
  });
  if (manifest != names.end()) {
    std::vector<Error> errors;
    try {
      ReadProjectManifest(ReadFileBytes(dir / PathFromUtf8(*manifest)), *manifest, project.manifest,
                          errors);
    } catch (const RuntimeError& e) {
      errors.push_back(e.error());
    }
    for (Error& error : errors) project.problems.push_back({*manifest, std::move(error)});
  }

  for (const std::string& name : names) {
    const fs::path path = dir / PathFromUtf8(name);
    if (!IsComponentFile(path)) continue;
    try {
      project.components.push_back({name, ParseComponentFile(path)});
    } catch (const RuntimeError& e) {
      project.problems.push_back({name, e.error()});
    }
  }
  // A document's own objects come first, as the editor lists them: they exist with the document,
  // everything else was added to it later.
  std::stable_partition(project.components.begin(), project.components.end(),
                        [](const FolderComponent& c) {
                          return c.component.type == host::vbext_ct_Document;
                        });
  return project;
}

}  // namespace trevlin::sim
