// Walking a project folder in a stable order, reading each file on its own, and naming the
// components as the editor would import them.
#include "vba/files/project_folder.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "host/vb_component.h"
#include "runtime/text.h"
#include "vba/files/component_name.h"
#include "vba/files/file_bytes.h"
#include "vba/files/file_error.h"
#include "vba/files/parallel_for.h"
#include "vba/files/utf8_path.h"

namespace trevlin::vba {
namespace {

namespace fs = std::filesystem;

bool ByNameIgnoringCase(const std::string& a, const std::string& b) {
  const int order = CompareIgnoreCase(a, b);
  return order != 0 ? order < 0 : a < b;
}

// A folder's files and subfolders, each by name without regard to case; names equal but for
// case keep their byte order, so the order never depends on the listing. Hidden subfolders
// (.git) and links to folders (which could lead back up) are not listed.
struct Listing {
  std::vector<std::string> files;
  std::vector<std::string> folders;
  bool repository = false;  // a .git, folder or file (a worktree's), is there

  const std::string* Manifest() const {
    const auto found = std::find_if(files.begin(), files.end(), [](const std::string& name) {
      return EqualsIgnoreCase(name, kManifestFileName);
    });
    return found == files.end() ? nullptr : &*found;
  }
};

Listing List(const fs::path& dir) {
  Listing listing;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code type_ec;
    std::string name = PathToUtf8(it->path().filename());
    if (name == ".git") listing.repository = true;
    if (!it->is_directory(type_ec)) {
      listing.files.push_back(std::move(name));
    } else if (!name.starts_with('.') && !it->is_symlink(type_ec)) {
      listing.folders.push_back(std::move(name));
    }
  }
  if (ec) RaiseFileError(err::kPathFileAccess, PathToUtf8(dir), 0, "the folder cannot be listed");
  std::sort(listing.files.begin(), listing.files.end(), ByNameIgnoringCase);
  std::sort(listing.folders.begin(), listing.folders.end(), ByNameIgnoringCase);
  return listing;
}

std::string AbsoluteFolder(const fs::path& dir) {
  std::error_code ec;
  fs::path absolute = fs::absolute(dir, ec).lexically_normal();
  if (!absolute.has_filename()) absolute = absolute.parent_path();
  return PathToUtf8(absolute.make_preferred());
}

class FolderReader {
 public:
  FolderReader(const fs::path& root, ProjectFolder& project) : root_(root), project_(project) {}

  // The component files below the folder, as paths from the root, in the folder's order.
  void Walk(const fs::path& relative, const Listing& listing) {
    for (const std::string& name : listing.files) {
      if (IsComponentFileName(name)) files_.push_back(relative / PathFromUtf8(name));
    }
    for (const std::string& name : listing.folders) {
      const fs::path below = relative / PathFromUtf8(name);
      Listing inner;
      try {
        inner = List(root_ / below);
      } catch (const RuntimeError& e) {
        Add({PathToUtf8(fs::path(below).make_preferred()), e.error()});
        continue;
      }
      if (inner.Manifest() != nullptr || inner.repository) {
        project_.nested.push_back(root_ / below);
      } else {
        Walk(below, inner);
      }
    }
  }

  // The files are read on a few threads, each with a code page of its own (a converter keeps
  // state); what each gave is then taken in the folder's order.
  void ReadFiles(int32_t code_page, const std::function<void(size_t read, size_t total)>& onFile) {
    const size_t count = files_.size();
    project_.has_component_files = count > 0;
    const size_t workers = ReadingThreads(count);
    std::vector<CodePage> code_pages;
    for (size_t w = 0; w < workers; ++w) code_pages.emplace_back(code_page);
    std::vector<std::optional<ComponentReading>> readings(count);
    std::vector<std::optional<Error>> errors(count);
    ParallelFor(
        count, workers,
        [&](size_t item, size_t worker) {
          try {
            readings[item] = ReadComponentFile(root_ / files_[item], code_pages[worker]);
          } catch (const RuntimeError& e) {
            errors[item] = e.error();
          } catch (const std::bad_alloc&) {
            errors[item] = Error{err::kOutOfMemory, std::string(kRuntimeSource),
                                 PathToUtf8(files_[item]) + ": not enough memory to read it"};
          }
        },
        [&](size_t done) {
          if (onFile) onFile(done, count);
        });
    for (size_t i = 0; i < count; ++i) {
      const std::string file_name = PathToUtf8(fs::path(files_[i]).make_preferred());
      if (readings[i] && !readings[i]->access_source.empty()) {
        HintAccess(file_name + ": " + std::string(readings[i]->access_source));
      }
      if (readings[i]) {
        read_.push_back({file_name, i, std::move(*readings[i])});
      } else {
        Add({file_name, Located(file_name, std::move(*errors[i]))}, i);
      }
    }
  }

  // The files given, for a project of files: a path given twice is read once.
  void Take(const std::vector<fs::path>& files) {
    std::unordered_set<std::string> seen;
    for (const fs::path& file : files) {
      if (seen.insert(PathToUtf8(fs::path(file).lexically_normal())).second) files_.push_back(file);
    }
  }

  // A document's own objects come first, as the editor lists them: they exist with the
  // document, everything else was added to it later. Names are then given in that order.
  void NameComponents(std::string_view host) {
    host_is_access_ = EqualsIgnoreCase(host, "Access");
    if (host_is_access_) project_.access_hint.clear();
    std::stable_partition(read_.begin(), read_.end(), [](const Read& r) {
      return r.reading.file.type == host::vbext_ct_Document;
    });
    for (Read& r : read_) {
      ComponentFile& file = r.reading.file;
      if (!Name(r, host)) continue;
      taken_.insert(file.name);
      project_.components.push_back(
          {std::move(r.file_name), std::move(file), r.reading.first_code_line});
    }
    // By file, as they were found; the manifest's problems stay first.
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, problem] : problems_) project_.problems.push_back(std::move(problem));
  }

 private:
  struct Read {
    std::string file_name;
    size_t order = 0;  // in files_
    ComponentReading reading;
  };

  // order: that of the file it is about; a folder's, the place of the files below it.
  void Add(FileProblem problem, std::optional<size_t> order = std::nullopt) {
    problems_.emplace_back(order.value_or(files_.size()), std::move(problem));
  }

  // The reader names the file it was given; the problem names it by its path from the root.
  static Error Located(const std::string& file_name, Error error) {
    const size_t slash = file_name.find_last_of("\\/");
    if (slash != std::string::npos && error.description.starts_with(file_name.substr(slash + 1))) {
      error.description = file_name.substr(0, slash + 1) + error.description;
    }
    return error;
  }

  void Problem(const Read& r, size_t line, const std::string& what, bool note,
               std::string_view kind = {}) {
    std::string description = r.file_name;
    if (line > 0) description += " line " + std::to_string(line);
    description += ": " + what;
    Add({r.file_name, Error{note ? 0 : err::kInvalidCall, std::string(kRuntimeSource), description},
         note, kind},
        r.order);
  }

  void HintAccess(std::string why) {
    if (!host_is_access_ && project_.access_hint.empty()) project_.access_hint = std::move(why);
  }

  // False when the file is left out.
  bool Name(Read& r, std::string_view host) {
    ComponentFile& file = r.reading.file;
    const size_t line = r.reading.name_line;
    if (line == 0) {
      // The editor would name it Module1 and so on; its file's name tells an outline more.
      if (ComponentNameProblem(file.name, file.type, host)) {
        const std::string own = file.name;
        file.name = FreeName(NameBase(file.type));
        Problem(r, 0,
                "no Attribute VB_Name, and the file's name " + own +
                    " is no component name: named " + file.name,
                true, kNamedAfterFile);
        return true;
      }
      Problem(r, 0, "no Attribute VB_Name: named " + file.name + " after the file", true,
              kNamedAfterFile);
    } else if (const std::optional<std::string> problem =
                   ComponentNameProblem(file.name, file.type, host)) {
      // An outline is only read: a name that Access allows (_config_Application, more than 31
      // letters) shows, with the rule it breaks here.
      const bool elsewhere = !ComponentNameProblem(file.name, file.type, "Access");
      if (elsewhere) HintAccess(r.file_name + ": the name " + file.name + ", which Access allows");
      Problem(r, line,
              elsewhere ? std::string(host) + " refuses the name: " + *problem +
                              "; shown all the same, as Access allows it"
                        : *problem,
              elsewhere, elsewhere ? kRefusedByHost : std::string_view());
      if (!elsewhere) return false;
    }
    if (taken_.contains(file.name)) {
      const std::string first = file.name;
      while (taken_.contains(file.name)) file.name += "1";
      if (const std::optional<std::string> problem =
              ComponentNameProblem(file.name, file.type, host)) {
        Problem(r, line,
                "a component named " + first + " is in the project already, and " + *problem,
                false);
        return false;
      }
      Problem(r, line,
              "a component named " + first + " is in the project already: named " + file.name +
                  ", as Import does",
              true, kRenamed);
    }
    return true;
  }

  std::string FreeName(std::string_view base) const {
    for (int n = 1;; ++n) {
      std::string name = std::string(base) + std::to_string(n);
      if (!taken_.contains(name)) return name;
    }
  }

  const fs::path& root_;
  ProjectFolder& project_;
  std::vector<fs::path> files_;
  std::vector<Read> read_;
  std::vector<std::pair<size_t, FileProblem>> problems_;
  std::unordered_set<std::string, IgnoreCaseHash, IgnoreCaseEqual> taken_;
  bool host_is_access_ = false;
};

void ReadManifest(const fs::path& dir, const Listing& listing, ProjectFolder& project) {
  const std::string* name = listing.Manifest();
  if (name == nullptr) return;
  project.has_manifest = true;
  std::vector<Error> errors;
  try {
    ReadProjectManifest(ReadFileBytes(dir / PathFromUtf8(*name)), *name, project.manifest, errors);
  } catch (const RuntimeError& e) {
    errors.push_back(e.error());
  }
  for (Error& error : errors) project.problems.push_back({*name, std::move(error)});
}

void Override(const ProjectOverrides& overrides, ProjectManifest& manifest) {
  if (overrides.name) manifest.name = *overrides.name;
  if (overrides.fileName) manifest.file_name = *overrides.fileName;
  if (overrides.host) manifest.host = *overrides.host;
  if (overrides.locked) manifest.locked = *overrides.locked;
  if (overrides.codePage) manifest.code_page = *overrides.codePage;
}

}  // namespace

ProjectFolder ReadProjectFolder(const fs::path& dir, const ProjectOverrides& overrides,
                                const std::function<void(size_t read, size_t total)>& onFile) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    RaiseFileError(err::kPathNotFound, PathToUtf8(dir), 0, "no such folder");
  }
  ProjectFolder project;
  project.folder = dir;
  ProjectManifest& manifest = project.manifest;
  manifest.file_name = AbsoluteFolder(dir);
  const Listing listing = List(dir);
  ReadManifest(dir, listing, project);
  Override(overrides, manifest);

  FolderReader reader(dir, project);
  reader.Walk({}, listing);
  reader.ReadFiles(manifest.code_page, onFile);
  reader.NameComponents(manifest.host);
  return project;
}

ProjectFolder ReadProjectFiles(const std::vector<fs::path>& files,
                               const ProjectOverrides& overrides,
                               const std::function<void(size_t read, size_t total)>& onFile) {
  ProjectFolder project;
  const fs::path dir = files.empty() ? fs::path(".") : files.front().parent_path();
  const fs::path listed = dir.empty() ? fs::path(".") : dir;
  project.folder = listed;
  project.manifest.file_name = AbsoluteFolder(listed);
  const bool oneFolder = std::all_of(
      files.begin(), files.end(), [&](const fs::path& file) { return file.parent_path() == dir; });
  if (oneFolder) {
    try {
      ReadManifest(listed, List(listed), project);
    } catch (const RuntimeError&) {
      // A folder that cannot be listed has no manifest to give; its files say what is wrong.
    }
  }
  Override(overrides, project.manifest);

  const fs::path none;
  FolderReader reader(none, project);
  reader.Take(files);
  reader.ReadFiles(project.manifest.code_page, onFile);
  reader.NameComponents(project.manifest.host);
  return project;
}

}  // namespace trevlin::vba
