// Benchmark of opening a project folder: every component file read, checked, decoded and split
// into header, attributes and code, over generated folders of 125 to 1,000 components.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "vba/files/project_folder.h"

namespace trevlin::vba {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kLinesPerComponent = 500;

// Generated folders by component count, removed when the program ends.
class GeneratedFolders {
 public:
  ~GeneratedFolders() {
    std::error_code ec;
    for (const auto& [count, path] : folders_) fs::remove_all(path, ec);
  }

  const fs::path& Get(int64_t components) {
    auto it = folders_.find(components);
    if (it == folders_.end()) it = folders_.emplace(components, Generate(components)).first;
    return it->second;
  }

 private:
  static void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // Components of every kind, each exactly kLinesPerComponent lines in the editor's format.
  static fs::path Generate(int64_t components) {
    const fs::path dir =
        fs::temp_directory_path() / ("trevlin-bench-" + std::to_string(std::random_device()()));
    fs::create_directories(dir);
    for (int64_t i = 0; i < components; ++i) {
      const std::string name = "Component" + std::to_string(i);
      std::string text;
      int64_t lines = 0;
      const auto add = [&](const std::string& line) {
        text += line + "\r\n";
        ++lines;
      };
      std::string extension = ".bas";
      if (i % 10 == 0) {
        extension = ".frm";
        add("VERSION 5.00");
        add("Begin {C62A69F0-16DC-11CE-9E98-00AA00574A4F} " + name);
        add("   Caption         =   \"Entry for M\xFCnchen\"");
        add("   OleObjectBlob   =   \"" + name + ".frx\":0000");
        add("End");
        WriteFile(dir / (name + ".frx"), std::string(2048, '\x5A'));
      } else if (i % 10 < 4) {
        extension = ".cls";
        add("VERSION 1.0 CLASS");
        add("BEGIN");
        add("  MultiUse = -1  'True");
        add("END");
      }
      add("Attribute VB_Name = \"" + name + "\"");
      if (extension != ".bas") {
        add("Attribute VB_GlobalNameSpace = False");
        add("Attribute VB_PredeclaredId = False");
      }
      add("Option Explicit");
      for (int64_t p = 0; lines < kLinesPerComponent; ++p) {
        const std::string procedure = "Run" + std::to_string(p);
        const std::string body[] = {
            "' " + procedure + ": adds the month's amounts \x96 \x80 and all.",
            "Public Function " + procedure + "(ByVal month As Long) As Currency",
            "Attribute " + procedure + ".VB_Description = \"Adds the amounts\"",
            "    Dim total As Currency, row As Long",
            "    For row = 2 To Sheet1.UsedRange.Rows.Count",
            "        If Sheet1.Cells(row, 1).Value = month Then total = total + Sheet1.Cells(row, "
            "3)",
            "    Next row",
            "    " + procedure + " = total",
            "End Function",
            "",
        };
        for (const std::string& line : body) {
          if (lines < kLinesPerComponent) add(line);
        }
      }
      WriteFile(dir / (name + extension), text);
    }
    return dir;
  }

  std::map<int64_t, fs::path> folders_;
};

GeneratedFolders& Folders() {
  static GeneratedFolders folders;
  return folders;
}

void BM_ReadProjectFolder(benchmark::State& state) {
  const fs::path& dir = Folders().Get(state.range(0));
  size_t read = 0;
  for (auto _ : state) {
    const ProjectFolder project = ReadProjectFolder(dir);
    read = project.components.size();
    benchmark::DoNotOptimize(project.components.data());
  }
  if (read != static_cast<size_t>(state.range(0))) state.SkipWithError("components went missing");
  const int64_t lines = state.range(0) * kLinesPerComponent;
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["lines"] = static_cast<double>(lines);
  state.SetComplexityN(lines);
}
BENCHMARK(BM_ReadProjectFolder)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace trevlin::vba
