// Benchmarks of the procedure index: building it for a large module, and ProcOfLine over every
// line as the tree's procedure listing asks it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vba/code/procedure_index.h"

namespace trevlin::vba {
namespace {

// A module of about `count` lines in the shape of real code: declarations, then procedures of
// every kind with comments above them, continued headers, strings and comments that mention End
// Sub.
std::vector<std::string> GenerateModule(int64_t count) {
  std::vector<std::string> lines = {"Option Explicit", "Private Declare PtrSafe Sub Sleep _",
                                    "    Lib \"kernel32\" (ByVal ms As Long)",
                                    "Private mValue As Long", ""};
  for (int64_t i = 0; static_cast<int64_t>(lines.size()) < count; ++i) {
    const std::string n = std::to_string(i);
    lines.push_back("' Procedure " + n + ": End Sub in a comment.");
    switch (i % 4) {
      case 0:
        lines.push_back("Public Sub Run" + n + "(ByVal a As Long, _");
        lines.push_back("                 ByVal b As Long)");
        break;
      case 1:
        lines.push_back("Private Static Function Calc" + n + "() As Long");
        break;
      case 2:
        lines.push_back("Public Property Get Value" + n + "() As Long");
        break;
      default:
        lines.push_back("Public Property Let Value" + n + "(ByVal v As Long)");
        break;
    }
    lines.push_back("    Dim s As String: s = \"End Sub: Sub X()\"");
    lines.push_back("    If mValue > 0 Then");
    lines.push_back("        mValue = mValue - 1 ' End Function");
    lines.push_back("    End If");
    lines.push_back("    Debug.Print s");
    lines.push_back(i % 4 < 2 ? (i % 4 == 0 ? "End Sub" : "End Function") : "End Property");
    lines.push_back("");
  }
  lines.resize(static_cast<std::size_t>(count));
  return lines;
}

void BM_ProcedureIndexBuild(benchmark::State& state) {
  const std::vector<std::string> lines = GenerateModule(state.range(0));
  for (auto _ : state) {
    ProcedureIndex index(lines);
    benchmark::DoNotOptimize(index.Procedures().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProcedureIndexBuild)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);

void BM_ProcOfLineEveryLine(benchmark::State& state) {
  const ProcedureIndex index(GenerateModule(state.range(0)));
  for (auto _ : state) {
    for (int32_t line = 1; line <= index.CountOfLines(); ++line) {
      int32_t kind = 0;
      benchmark::DoNotOptimize(index.ProcOfLine(line, kind));
      benchmark::DoNotOptimize(kind);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProcOfLineEveryLine)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN);

// ProcStartLine by name and kind: a hash lookup of the folded name.
void BM_ProcStartLineByName(benchmark::State& state) {
  const ProcedureIndex index(GenerateModule(state.range(0)));
  const std::vector<Procedure>& procedures = index.Procedures();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.ProcStartLine(procedures[i].name, procedures[i].kind));
    i = i + 1 == procedures.size() ? 0 : i + 1;
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProcStartLineByName)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::o1);

}  // namespace
}  // namespace trevlin::vba
