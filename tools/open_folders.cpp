// Opening project folders one after another, with their problems and progress in files.
#include "tools/open_folders.h"

#include <cstddef>
#include <filesystem>
#include <system_error>
#include <vector>

#include "sim/files/utf8_path.h"

namespace trevlin::tools {

namespace {

namespace fs = std::filesystem;

// The files directly inside the folder: the progress's measure, so it costs a listing only.
std::size_t CountFiles(const fs::path& dir) {
  std::size_t count = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_directory(typeError)) ++count;
  }
  return count;
}

// The problem's text names the file by its name in the folder; the path names it wherever the
// command runs.
std::string Located(const std::string& dir, const sim::FileProblem& problem) {
  const std::string& text = problem.error.description;
  if (problem.file_name.empty() || !text.starts_with(problem.file_name)) return dir + ": " + text;
  return sim::PathToUtf8(sim::PathFromUtf8(dir) / sim::PathFromUtf8(problem.file_name)) +
         text.substr(problem.file_name.size());
}

}  // namespace

bool OpenProjectFolders(sim::Editor& editor, std::span<const std::string> dirs,
                        const sim::ProjectOverrides& overrides, std::string_view command,
                        std::ostream& err, Progress& progress) {
  std::vector<std::size_t> counts;
  std::size_t total = 0;
  for (const std::string& dir : dirs)
    total += counts.emplace_back(CountFiles(sim::PathFromUtf8(dir)));

  bool ok = true;
  std::size_t done = 0;
  for (std::size_t i = 0; i < dirs.size(); ++i) {
    progress.Report("opening " + dirs[i], done, total, "files");
    const auto complain = [&](const std::string& what) {
      err << "trevlin " << command << ": " << what << "\n";
      ok = false;
    };
    try {
      const sim::OpenedProject opened =
          editor.OpenProjectFolder(sim::PathFromUtf8(dirs[i]), overrides);
      for (const sim::FileProblem& problem : opened.problems) {
        if (problem.note) {
          err << "trevlin " << command << ": note: " << Located(dirs[i], problem) << "\n";
        } else {
          complain(Located(dirs[i], problem));
        }
      }
    } catch (const RuntimeError& raised) {
      // The folder's error names it.
      const std::string& text = raised.error().description;
      complain(text.starts_with(dirs[i]) ? text : dirs[i] + ": " + text);
    }
    done += counts[i];
  }
  return ok;
}

}  // namespace trevlin::tools
