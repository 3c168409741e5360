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
#include "vba/files/utf8_path.h"
#include "vba/source/project_source.h"

namespace trevlin::tools {

namespace {

namespace fs = std::filesystem;

// Opens each project as the source's reading gives it, and words every problem and note.
class Opener : public vba::SourceListener {
 public:
  Opener(sim::Editor& editor, const OpenOptions& options, std::ostream& err, Progress& progress)
      : editor_(editor), options_(options), err_(err), progress_(progress) {}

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

  void Folder(const std::string& dir, vba::ProjectFolder folder) override {
    OpenProject(dir, dir, std::move(folder), dir);
  }

  // The files' names are their paths as given; the outline names the folder of the first.
  void Files(const std::string& what, vba::ProjectFolder files) override {
    const std::string shown = vba::PathToUtf8(files.folder);
    OpenProject(what, "", std::move(files), shown);
  }

  // The document is only read: its project changes in the editor's memory alone.
  void Document(const std::string& path, vba::OfficeDocument document) override {
    sim::OpenedProject opened;
    try {
      opened = editor_.OpenDocument(std::move(document), options_.overrides);
    } catch (const RuntimeError& raised) {
      const std::string& text = raised.error().description;
      return Problem(text.starts_with(path) ? text : path + ": " + text, raised.error().number);
    }
    if (opened.project->locked()) {
      Note(kLocked, path + ": the project " + opened.project->name() +
                        " is locked for viewing; the explorer shows no locked project");
    }
    for (const vba::FileProblem& problem : opened.problems) {
      if (problem.note) {
        Note(KindOf(problem), path + ": " + problem.error.description);
      } else {
        Problem(path + ": " + problem.error.description, problem.error.number);
      }
    }
    result_.projects.push_back({opened.project, path});
  }

  void Problem(const std::string& what, int32_t number) override {
    err_ << "trevlin " << options_.command << ": " << what;
    if (options_.verbose && number != 0) err_ << " (error " << number << ")";
    err_ << "\n";
    result_.ok = false;
    ++result_.leftOut;
  }

  void Note(const std::string& what) override { Note(kNotComponentFiles, what); }

  void FilesRead(const std::string& path, size_t read, size_t total) override {
    progress_.Report("opening " + path, read, total, "files");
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

  // what names the project in messages, dir is the folder its files' names are relative to, and
  // shown the folder the outline says it was read from.
  void OpenProject(const std::string& what, const std::string& dir, vba::ProjectFolder folder,
                   const std::string& shown) {
    const vba::ProjectManifest& manifest = folder.manifest;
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
    for (const vba::FileProblem& problem : opened.problems) {
      if (problem.note) {
        Note(KindOf(problem), Located(dir, problem));
      } else {
        Problem(Located(dir, problem), problem.error.number);
      }
    }
    result_.projects.push_back({opened.project, shown});
  }

  static std::string_view KindOf(const vba::FileProblem& problem) {
    return problem.kind.empty() ? std::string_view("notes on files") : problem.kind;
  }

  static std::string Located(const std::string& dir, const std::string& text) {
    return dir.empty() ? text : vba::PathToUtf8(vba::PathFromUtf8(dir) / vba::PathFromUtf8(text));
  }

  // The problem's text names the file by its path in the folder; the path names it wherever the
  // command runs.
  static std::string Located(const std::string& dir, const vba::FileProblem& problem) {
    const std::string& text = problem.error.description;
    const std::string path = Located(dir, problem.file_name);
    if (text.starts_with(path)) return text;
    if (problem.file_name.empty() || !text.starts_with(problem.file_name)) {
      return dir.empty() ? text : dir + ": " + text;
    }
    return path + text.substr(problem.file_name.size());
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
  std::map<std::string, Notes> notes_;  // by kind, until Result
  std::vector<std::string> kinds_;      // in the order they first came
};

}  // namespace

OpenResult OpenProjectPaths(sim::Editor& editor, std::span<const std::string> paths,
                            const OpenOptions& options, std::ostream& err, Progress& progress) {
  Opener opener(editor, options, err, progress);
  vba::ReadSources(paths, options.overrides, opener);
  return opener.Result();
}

bool OpenProjectFolders(sim::Editor& editor, std::span<const std::string> dirs,
                        const vba::ProjectOverrides& overrides, std::string_view command,
                        std::ostream& err, Progress& progress) {
  OpenOptions options;
  options.overrides = overrides;
  options.command = command;
  return OpenProjectPaths(editor, dirs, options, err, progress).ok;
}

}  // namespace trevlin::tools
