// Benchmarks of the simulated editor's code module: one typed line in a large module, which
// splices the lines and rebuilds the procedure index, and the line queries after it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "host/vb_component.h"
#include "sim/editor/code_module.h"
#include "sim/editor/component.h"
#include "sim/editor/editor.h"

namespace trevlin::sim {
namespace {

// count lines of procedures, ten lines each.
std::string ModuleText(int64_t count) {
  std::string text = "Option Explicit\r\n";
  for (int64_t i = 1; i < count; i += 10) {
    const std::string n = std::to_string(i);
    text += "' Procedure " + n + "\r\nPublic Function F" + n + "(ByVal a As Long) As Long\r\n" +
            "    Dim s As String: s = \"End Function\"\r\n    If a > 0 Then\r\n" + "        F" + n +
            " = a - 1\r\n    End If\r\n    Debug.Print s\r\n" + "    F" + n + " = F" + n +
            " + 1\r\nEnd Function\r\n\r\n";
  }
  return text;
}

void BM_InsertLineThenProcOfLine(benchmark::State& state) {
  Editor editor;
  const Ref<SimComponent> component = editor.AddComponent(
      editor.NewProject("VBAProject"), host::vbext_ct_StdModule, "Big", ModuleText(state.range(0)));
  const Ref<host::CodeModule> code = component->CodeModule();
  const int32_t middle = code->CountOfLines() / 2;
  int32_t kind = 0;
  for (auto _ : state) {
    code->InsertLines(middle, "    ' typed");
    benchmark::DoNotOptimize(code->ProcOfLine(middle, kind));
    code->DeleteLines(middle, 1);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_InsertLineThenProcOfLine)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity();

}  // namespace
}  // namespace trevlin::sim
