// trevlin tree over generated workspaces of 100-line component files, at a quarter, a half and
// all of 10,000 components (1,000,000 lines), in 20 folders and in one: wall time and peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/command_line.h"

namespace trevlin {
namespace {

namespace fs = std::filesystem;

constexpr int kLinesPerFile = 100;

// A module: its attribute line, three lines of declarations and four Subs of 24 lines.
std::string ModuleFile(const std::string& name) {
  std::string text = "Attribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\n";
  text += "Private mCount As Long\r\n\r\n";
  for (int p = 0; p < 4; ++p) {
    text += "Public Sub " + name + "_Step" + std::to_string(p) + "(ByVal n As Long)\r\n";
    for (int i = 0; i < 22; ++i) text += "    mCount = mCount + n * " + std::to_string(i) + "\r\n";
    text += "End Sub\r\n";
  }
  return text;
}

// A class: its header and attributes (9 lines), a declaration, Property Get and Let of 15 lines
// each, and three Functions of 20 lines.
std::string ClassFile(const std::string& name) {
  std::string text =
      "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
      "Attribute VB_Name = \"" +
      name +
      "\"\r\n"
      "Attribute VB_GlobalNameSpace = False\r\nAttribute VB_Creatable = False\r\n"
      "Attribute VB_PredeclaredId = False\r\nAttribute VB_Exposed = False\r\n"
      "Private mValue As Long\r\n";
  const auto body = [&text](int lines) {
    for (int i = 0; i < lines; ++i) text += "    mValue = mValue + " + std::to_string(i) + "\r\n";
  };
  text += "Public Property Get Value() As Long\r\n";
  body(12);
  text += "    Value = mValue\r\nEnd Property\r\n";
  text += "Public Property Let Value(ByVal v As Long)\r\n";
  body(12);
  text += "    mValue = v\r\nEnd Property\r\n";
  for (int f = 0; f < 3; ++f) {
    text += "Public Function Total" + std::to_string(f) + "() As Long\r\n";
    body(17);
    text += "    Total" + std::to_string(f) + " = mValue\r\nEnd Function\r\n";
  }
  return text;
}

// Folders of files per folder each, one in five of them classes; removed with the object.
class Workspace {
 public:
  Workspace(int folders, int filesPerFolder)
      : root_(fs::temp_directory_path() / ("trevlin-tree-bench-" + std::to_string(folders) + "x" +
                                           std::to_string(filesPerFolder))) {
    fs::remove_all(root_);
    for (int f = 0; f < folders; ++f) {
      const fs::path dir = root_ / ("Project" + std::to_string(f));
      fs::create_directories(dir);
      std::ofstream(dir / "project.ini", std::ios::binary)
          << "name = Project" << f << "\r\nfile = C:\\Work\\Book" << f
          << ".xlsm\r\nhost = Excel\r\nlocked = no\r\n";
      for (int i = 0; i < filesPerFolder; ++i) {
        const bool isClass = i % 5 == 4;
        const std::string name = (isClass ? "cls" : "mod") + std::to_string(i);
        std::ofstream(dir / (name + (isClass ? ".cls" : ".bas")), std::ios::binary)
            << (isClass ? ClassFile(name) : ModuleFile(name));
      }
      dirs_.push_back(dir.string());
    }
  }
  ~Workspace() { fs::remove_all(root_); }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  const std::vector<std::string>& dirs() const { return dirs_; }

 private:
  fs::path root_;
  std::vector<std::string> dirs_;
};

// The process's peak resident memory so far, in MB (ru_maxrss is in kB on Linux).
double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// state.range(0) components in state.range(1) folders.
void BM_TrevlinTree(benchmark::State& state) {
  const auto components = static_cast<int>(state.range(0));
  const auto folders = static_cast<int>(state.range(1));
  const Workspace workspace(folders, components / folders);
  std::vector<std::string> args{"tree"};
  args.insert(args.end(), workspace.dirs().begin(), workspace.dirs().end());
  const double peakBefore = PeakResidentMegabytes();
  std::size_t printed = 0;
  for (auto _ : state) {
    std::ostringstream out, err;
    if (tools::RunCommandLine(args, out, err) != tools::kExitOk) {
      state.SkipWithError(err.str().c_str());
      break;
    }
    printed = out.str().size();
  }
  state.counters["components"] = components;
  state.counters["lines"] = static_cast<double>(components) * kLinesPerFile;
  state.counters["output_bytes"] = static_cast<double>(printed);
  // The process's high-water mark is this size's peak only when this size raised it: the sizes
  // run from the smallest up, and a size that stayed below an earlier one shows no figure.
  if (const double peak = PeakResidentMegabytes(); peak > peakBefore) {
    state.counters["peak_rss_MB"] = peak;
  }
  state.SetComplexityN(components);
}
// The sizes run from the smallest up, for the peak memory's sake.
BENCHMARK(BM_TrevlinTree)
    ->ArgNames({"components", "folders"})
    ->Args({2'500, 20})
    ->Args({5'000, 20})
    ->Args({10'000, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Every component in one project: opening and listing look components up by name.
BENCHMARK(BM_TrevlinTree)
    ->Name("BM_TrevlinTreeOneFolder")
    ->ArgNames({"components", "folders"})
    ->Args({2'500, 1})
    ->Args({5'000, 1})
    ->Args({10'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace trevlin
