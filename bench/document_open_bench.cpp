// Opening an Office document of 30 modules and 20,000 lines: the reader alone, and the document
// opened as a project of the simulated editor; time, and the memory the open project holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sim/editor/components.h"
#include "sim/editor/editor.h"
#include "tests/fixtures/document_writer.h"
#include "vba/documents/office_document.h"

namespace trevlin {
namespace {

namespace fs = std::filesystem;

constexpr int kModules = 30;
constexpr int kLines = 20'000;

// One workbook module, 24 standard modules and 5 classes, of Subs of 20 lines.
std::string ModuleCode(const std::string& name, int lines) {
  std::string code = "Option Explicit\r\nPrivate mTotal As Double\r\n";
  for (int written = 2, p = 0; written < lines; ++p) {
    code += "Public Sub " + name + "_Step" + std::to_string(p) + "(ByVal n As Long)\r\n";
    for (int i = 0; i < 18 && written + 2 + i < lines; ++i) {
      code += "    mTotal = mTotal + n * " + std::to_string(written + i) + " ' " + name + " line " +
              std::to_string(written + 2 + i) + "\r\n";
    }
    code += "End Sub\r\n";
    written += 20;
  }
  return code;
}

class BenchDocument {
 public:
  BenchDocument() : path_(fs::temp_directory_path() / "trevlin-document-bench.xlsm") {
    test::ProjectContents project;
    project.name = "BenchBook";
    for (int m = 0; m < kModules; ++m) {
      const int type = m == 0 ? 100 : m % 6 == 5 ? 2 : 1;
      const std::string name = m == 0 ? "ThisWorkbook" : "Module" + std::to_string(m);
      project.modules.push_back(test::Module(
          name, type, test::ModuleSource(name, "", ModuleCode(name, kLines / kModules))));
    }
    const std::string bytes = test::OpenXmlDocument(project);
    std::ofstream(path_, std::ios::binary) << bytes;
    size_ = bytes.size();
  }
  ~BenchDocument() { fs::remove(path_); }
  BenchDocument(const BenchDocument&) = delete;
  BenchDocument& operator=(const BenchDocument&) = delete;

  const fs::path& path() const { return path_; }
  size_t size() const { return size_; }

 private:
  fs::path path_;
  size_t size_ = 0;
};

const BenchDocument& Document() {
  static const BenchDocument document;
  return document;
}

double AllocatedMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void BM_ReadOfficeDocument(benchmark::State& state) {
  const BenchDocument& document = Document();
  size_t lines = 0;
  for (auto _ : state) {
    const vba::OfficeDocument read = vba::ReadOfficeDocument(document.path());
    lines = 0;
    for (const vba::ComponentFile& c : read.project.components) lines += c.code.size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["modules"] = kModules;
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["file_KB"] = static_cast<double>(document.size()) / 1024.0;
}
BENCHMARK(BM_ReadOfficeDocument)->Unit(benchmark::kMillisecond);

void BM_EditorOpenDocument(benchmark::State& state) {
  const BenchDocument& document = Document();
  double held = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto editor = std::make_unique<sim::Editor>();
    const double before = AllocatedMegabytes();
    state.ResumeTiming();
    const sim::OpenedProject opened = editor->OpenDocument(document.path());
    benchmark::DoNotOptimize(opened.project->components().Count());
    state.PauseTiming();
    held = AllocatedMegabytes() - before;
    editor.reset();
    state.ResumeTiming();
  }
  // What the open project holds: the editor's model of 20,000 lines and their indexes.
  state.counters["held_MB"] = held;
}
BENCHMARK(BM_EditorOpenDocument)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trevlin
