// Opening the paths given to a subcommand, folder by folder, with their problems, their notes
// and progress in files.
#include "tools/open_folders.h"

#include <cstddef>
#include <filesystem>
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

  OpenResult Result() { return std::move(result_); }

  void Folder(const std::string& dir, vba::ProjectFolder folder) override {
    OpenProject(dir, std::move(folder));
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
      Note(path + ": the project " + opened.project->name() +
           " is locked for viewing; the explorer shows no locked project");
    }
    for (const vba::FileProblem& problem : opened.problems) {
      if (problem.note) {
        Note(path + ": " + problem.error.description);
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
  }

  void Note(const std::string& what) override {
    err_ << "trevlin " << options_.command << ": note: " << what << "\n";
  }

  void FilesRead(const std::string& path, size_t read, size_t total) override {
    progress_.Report("opening " + path, read, total, "files");
  }

 private:
  void OpenProject(const std::string& dir, vba::ProjectFolder folder) {
    const vba::ProjectManifest& manifest = folder.manifest;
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
    if (manifest.locked) {
      Note(dir + ": the project " + manifest.name +
           " is locked for viewing; the explorer shows no locked project");
    }
    const sim::OpenedProject opened = editor_.OpenProject(std::move(folder));
    for (const vba::FileProblem& problem : opened.problems) {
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
  static std::string Located(const std::string& dir, const vba::FileProblem& problem) {
    const std::string& text = problem.error.description;
    const std::string path =
        vba::PathToUtf8(vba::PathFromUtf8(dir) / vba::PathFromUtf8(problem.file_name));
    if (text.starts_with(path)) return text;
    if (problem.file_name.empty() || !text.starts_with(problem.file_name)) return dir + ": " + text;
    return path + text.substr(problem.file_name.size());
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
  for (const std::string& path : paths) vba::ReadSource(path, options.overrides, opener);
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
