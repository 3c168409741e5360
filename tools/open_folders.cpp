// Opening the paths given to a subcommand, folder by folder, with their problems, their notes
// and progress in files.
#include "tools/open_folders.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/text.h"
#include "sim/files/project_source.h"
#include "sim/files/utf8_path.h"

namespace trevlin::tools {

namespace {

namespace fs = std::filesystem;

class Opener {
 public:
  Opener(sim::Editor& editor, const OpenOptions& options, std::ostream& err, Progress& progress)
      : editor_(editor), options_(options), err_(err), progress_(progress) {}

  void OpenPath(const std::string& path) {
    switch (sim::ClassifySource(sim::PathFromUtf8(path))) {
      case sim::SourceKind::kMissing:
        return Problem(path + ": no such file or folder");
      case sim::SourceKind::kDocument:
        return OpenDocument(path);
      case sim::SourceKind::kComponentFile:
        return OpenFiles(path);
      case sim::SourceKind::kOtherFile:
        return Note(kNotComponentFiles,
                    path +
                        " is neither a folder, a component file nor an Office document: left "
                        "out");
      case sim::SourceKind::kFolder:
        return OpenFolder(path);
    }
  }

  // Sets the paths that OpenPath takes together, as one project of files.
  void GivenFiles(std::span<const std::string> paths) {
    for (const std::string& path : paths) {
      if (sim::ClassifySource(sim::PathFromUtf8(path)) == sim::SourceKind::kComponentFile) {
        files_.push_back(path);
      }
    }
  }

  // The notes summed up, once every path is opened.
  OpenResult Result() {
    for (const std::string& kind : kinds_) {
      const Notes& notes = notes_[kind];
      if (notes.count == 1) {
        err_ << "trevlin " << options_.command << ": note: " << notes.first << "\n";
      } else {
        err_ << "trevlin " << options_.command << ": note: " << GroupedNumber(notes.count) << " "
             << kind << " (-v shows each)\n";
      }
    }
    return std::move(result_);
  }

 private:
  static constexpr std::string_view kNotComponentFiles =
      "files that are neither folders, component files nor Office documents, left out";
  static constexpr std::string_view kEmpty = "projects without component files, empty";
  static constexpr std::string_view kLocked =
      "projects locked for viewing, which the explorer does not show";
  static constexpr std::string_view kOpenAlready = "projects open already, not opened again";
  static constexpr std::string_view kAccess =
      "projects that read as Access's without being Access projects (--host Access reads them so)";

  // The component files given are opened together when the first of them comes.
  void OpenFiles(const std::string& path) {
    if (filesOpened_) return;
    filesOpened_ = true;
    std::vector<fs::path> files;
    for (const std::string& file : files_) files.push_back(sim::PathFromUtf8(file));
    const std::string what = files_.size() == 1 ? path : GroupedNumber(files_.size()) + " files";
    sim::ProjectFolder folder;
    try {
      folder = sim::ReadProjectFiles(files, options_.overrides, [&](size_t read, size_t total) {
        progress_.Report("opening " + what, read, total, "files");
      });
    } catch (const RuntimeError& raised) {
      return Problem(raised.error().description, raised.error().number);
    }
    const std::string shown = sim::PathToUtf8(folder.folder);
    OpenProject(what, "", std::move(folder), shown);
  }

  void OpenFolder(const std::string& dir) {
    const std::string what = "opening " + dir;
    sim::ProjectFolder folder;
    try {
      folder = sim::ReadProjectFolder(
          sim::PathFromUtf8(dir), options_.overrides,
          [&](size_t read, size_t total) { progress_.Report(what, read, total, "files"); });
    } catch (const RuntimeError& raised) {
      // The folder's error names it.
      const std::string& text = raised.error().description;
      return Problem(text.starts_with(dir) ? text : dir + ": " + text, raised.error().number);
    }
    std::vector<fs::path> nested = std::move(folder.nested);
    const bool container = !folder.has_component_files && !folder.has_manifest && !nested.empty();
    if (!container) OpenProject(dir, dir, std::move(folder), dir);
    for (const fs::path& below : nested) OpenFolder(sim::PathToUtf8(below));
  }

  // The document is only read: its project changes in the editor's memory alone.
  void OpenDocument(const std::string& path) {
    progress_.Report("opening " + path, 0, 1, "files");
    sim::OpenedProject opened;
    try {
      opened = editor_.OpenDocument(sim::PathFromUtf8(path), options_.overrides);
    } catch (const RuntimeError& raised) {
      // The document's error names it.
      const std::string& text = raised.error().description;
      return Problem(text.starts_with(path) ? text : path + ": " + text, raised.error().number);
    }
    if (opened.project->locked()) {
      Note(kLocked, path + ": the project " + opened.project->name() +
                        " is locked for viewing; the explorer shows no locked project");
    }
    for (const sim::FileProblem& problem : opened.problems) {
      Problem(path + ": " + problem.error.description, problem.error.number);
    }
    result_.projects.push_back({opened.project, path});
  }

  // what names the project in messages, dir is the folder its files' names are relative to, and
  // shown the folder the outline says it was read from.
  void OpenProject(const std::string& what, const std::string& dir, sim::ProjectFolder folder,
                   const std::string& shown) {
    const sim::ProjectManifest& manifest = folder.manifest;
    // The editor keeps its projects apart by name and file; a second one alike is the same.
    const std::string key = manifest.name + "(" + manifest.file_name + ")";
    if (const auto opened = keys_.find(key); opened != keys_.end()) {
      return Note(kOpenAlready, what + ": the project " + manifest.name + " (" +
                                    manifest.file_name + ") is open already, from " +
                                    opened->second + ": not opened again");
    }
    keys_.emplace(key, what);
    if (!folder.has_component_files) {
      Note(kEmpty, what + ": no component files; the project " + manifest.name + " is empty");
    }
    if (manifest.locked) {
      Note(kLocked, what + ": the project " + manifest.name +
                        " is locked for viewing; the explorer shows no locked project");
    }
    if (!folder.access_hint.empty()) {
      Note(kAccess, what + ": the project " + manifest.name + " is read as " + manifest.host +
                        "'s, but " + Located(dir, folder.access_hint) +
                        ": --host Access reads it as Access does");
    }
    const sim::OpenedProject opened = editor_.OpenProject(std::move(folder));
    for (const sim::FileProblem& problem : opened.problems) {
      if (problem.note) {
        Note(problem.kind.empty() ? std::string_view("notes on files") : problem.kind,
             Located(dir, problem));
      } else {
        Problem(Located(dir, problem), problem.error.number);
      }
    }
    result_.projects.push_back({opened.project, shown});
  }

  static std::string Located(const std::string& dir, const std::string& text) {
    return dir.empty() ? text : sim::PathToUtf8(sim::PathFromUtf8(dir) / sim::PathFromUtf8(text));
  }

  // The problem's text names the file by its path in the folder; the path names it wherever the
  // command runs.
  static std::string Located(const std::string& dir, const sim::FileProblem& problem) {
    const std::string& text = problem.error.description;
    const std::string path = Located(dir, problem.file_name);
    if (text.starts_with(path)) return text;
    if (problem.file_name.empty() || !text.starts_with(problem.file_name)) {
      return dir.empty() ? text : dir + ": " + text;
    }
    return path + text.substr(problem.file_name.size());
  }

  void Problem(const std::string& what, int32_t number = 0) {
    err_ << "trevlin " << options_.command << ": " << what;
    if (options_.verbose && number != 0) err_ << " (error " << number << ")";
    err_ << "\n";
    result_.ok = false;
    ++result_.leftOut;
  }

  void Note(std::string_view kind, const std::string& what) {
    if (options_.quiet) return;
    if (options_.verbose) {
      err_ << "trevlin " << options_.command << ": note: " << what << "\n";
      return;
    }
    Notes& notes = notes_[std::string(kind)];
    if (notes.count++ == 0) {
      notes.first = what;
      kinds_.emplace_back(kind);
    }
  }

  struct Notes {
    std::size_t count = 0;
    std::string first;
  };

  sim::Editor& editor_;
  const OpenOptions& options_;
  std::ostream& err_;
  Progress& progress_;
  OpenResult result_;
  std::unordered_map<std::string, std::string, IgnoreCaseHash, IgnoreCaseEqual> keys_;
  std::vector<std::string> files_;  // the component files given, in order
  bool filesOpened_ = false;
  std::map<std::string, Notes> notes_;  // by kind, until Result
  std::vector<std::string> kinds_;      // in the order they first came
};

}  // namespace

OpenResult OpenProjectPaths(sim::Editor& editor, std::span<const std::string> paths,
                            const OpenOptions& options, std::ostream& err, Progress& progress) {
  Opener opener(editor, options, err, progress);
  opener.GivenFiles(paths);
  for (const std::string& path : paths) opener.OpenPath(path);
  return opener.Result();
}

bool OpenProjectFolders(sim::Editor& editor, std::span<const std::string> dirs,
                        const sim::ProjectOverrides& overrides, std::string_view command,
                        std::ostream& err, Progress& progress) {
  OpenOptions options;
  options.overrides = overrides;
  options.command = command;
  return OpenProjectPaths(editor, dirs, options, err, progress).ok;
}

}  // namespace trevlin::tools
