// Opening the paths given to a subcommand, folder by folder, with their problems, their notes
// and progress in files.
#include "tools/open_folders.h"

#include <cstddef>
#include <filesystem>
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
      case sim::SourceKind::kComponentFile: {
        const std::string folder = sim::PathToUtf8(sim::PathFromUtf8(path).parent_path());
        return Problem(path + " is a component file; give the folder that holds it (" +
                       (folder.empty() ? std::string(".") : folder) + ")");
      }
      case sim::SourceKind::kOtherFile:
        return Note(path + " is a file, not a folder of component files: left out");
      case sim::SourceKind::kFolder:
        return OpenFolder(path);
    }
  }

  OpenResult Result() { return std::move(result_); }

 private:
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
    if (!container) OpenProject(dir, std::move(folder));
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
    NoteHidden(path, opened.project->name(), opened.project->fileName(), opened.project->locked());
    for (const sim::FileProblem& problem : opened.problems) {
      Problem(path + ": " + problem.error.description, problem.error.number);
    }
    result_.projects.push_back({opened.project, path});
  }

  void OpenProject(const std::string& dir, sim::ProjectFolder folder) {
    const sim::ProjectManifest& manifest = folder.manifest;
    // The editor keeps its projects apart by name and file; a second one alike is the same.
    const std::string key = manifest.name + "(" + manifest.file_name + ")";
    if (const auto opened = keys_.find(key); opened != keys_.end()) {
      return Note(dir + ": the project " + manifest.name + " (" + manifest.file_name +
                  ") is open already, from " + opened->second + ": not opened again");
    }
    keys_.emplace(key, dir);
    if (!folder.has_component_files) {
      Note(dir + ": no component files; the project " + manifest.name + " is empty");
    }
    NoteHidden(dir, manifest.name, manifest.file_name, manifest.locked);
    const sim::OpenedProject opened = editor_.OpenProject(std::move(folder));
    for (const sim::FileProblem& problem : opened.problems) {
      if (problem.note) {
        Note(Located(dir, problem));
      } else {
        Problem(Located(dir, problem), problem.error.number);
      }
    }
    result_.projects.push_back({opened.project, dir});
  }

  // The problem's text names the file by its path in the folder; the path names it wherever the
  // command runs.
  static std::string Located(const std::string& dir, const sim::FileProblem& problem) {
    const std::string& text = problem.error.description;
    const std::string path =
        sim::PathToUtf8(sim::PathFromUtf8(dir) / sim::PathFromUtf8(problem.file_name));
    if (text.starts_with(path)) return text;
    if (problem.file_name.empty() || !text.starts_with(problem.file_name)) return dir + ": " + text;
    return path + text.substr(problem.file_name.size());
  }

  void Problem(const std::string& what, int32_t number = 0) {
    err_ << "trevlin " << options_.command << ": " << what;
    if (options_.verbose && number != 0) err_ << " (error " << number << ")";
    err_ << "\n";
    result_.ok = false;
  }

  // The explorer leaves out a locked project and a temporary one (its file ends in .tmp): each
  // is said, so that no project goes missing unexplained.
  void NoteHidden(const std::string& where, const std::string& name, const std::string& file,
                  bool locked) {
    if (locked) {
      Note(where + ": the project " + name +
           " is locked for viewing; the explorer shows no locked project");
    } else if (file.size() >= 4 && EqualsIgnoreCase(file.substr(file.size() - 4), ".tmp")) {
      Note(where + ": the project " + name + " has the file " + file +
           ", a temporary project's; the explorer shows no temporary project");
    }
  }

  void Note(const std::string& what) {
    err_ << "trevlin " << options_.command << ": note: " << what << "\n";
  }

  sim::Editor& editor_;
  const OpenOptions& options_;
  std::ostream& err_;
  Progress& progress_;
  OpenResult result_;
  std::unordered_map<std::string, std::string, IgnoreCaseHash, IgnoreCaseEqual> keys_;
};

}  // namespace

OpenResult OpenProjectPaths(sim::Editor& editor, std::span<const std::string> paths,
                            const OpenOptions& options, std::ostream& err, Progress& progress) {
  Opener opener(editor, options, err, progress);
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
