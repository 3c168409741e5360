// The tool window's operations on the simulated controls, as the editor's clock gives them: the
// watcher's full rebuild of 20 projects of 500 components, expanding a component of 2,000
// procedures, the steady tracking tick. bench/win/win_controls_bench.cpp times the same under
// Wine on the Win32 controls and through the real DLL.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/tool_window_workspace.h"

namespace trevlin::bench {
namespace {

void ReportCalls(benchmark::State& state, ToolWindowWorkspace& workspace, int64_t callsBefore) {
  state.counters["host_calls"] =
      benchmark::Counter(static_cast<double>(workspace.editor.faults().Calls() - callsBefore),
                         benchmark::Counter::kAvgIterations);
}

void BM_ToolWindowRebuild(benchmark::State& state) {
  ToolWindowWorkspace workspace(20, 500, ModuleCode(3, 6), Snapshot::kNeverMatches);
  const int64_t calls = workspace.editor.faults().Calls();
  for (auto _ : state) workspace.Rebuild();
  ReportCalls(state, workspace, calls);
  state.counters["nodes"] = workspace.Tree()->Nodes()->Count();
}
BENCHMARK(BM_ToolWindowRebuild)->Unit(benchmark::kMillisecond);

// Each expansion lists the procedures afresh; the collapse before it is not timed.
void BM_ToolWindowExpandLargeComponent(benchmark::State& state) {
  ToolWindowWorkspace workspace(1, 1, LargeModule());
  const Ref<host::Node> node =
      workspace.Tree()->Nodes()->Item(ToolWindowWorkspace::ComponentKey(0));
  node->Parent()->SetExpanded(true);
  const int64_t calls = workspace.editor.faults().Calls();
  for (auto _ : state) {
    state.PauseTiming();
    node->SetExpanded(false);
    state.ResumeTiming();
    node->SetExpanded(true);
  }
  ReportCalls(state, workspace, calls);
  state.counters["procedures"] = node->Children();
}
BENCHMARK(BM_ToolWindowExpandLargeComponent)->Unit(benchmark::kMillisecond);

void BM_ToolWindowSteadyTick(benchmark::State& state) {
  static const auto workspace = std::make_unique<ToolWindowWorkspace>(20, 500, ModuleCode(3, 6));
  workspace->CaretAt(250, 9);
  if (!workspace->Tree()->SelectedItem()) state.SkipWithError("the caret's node is not selected");
  const int64_t calls = workspace->editor.faults().Calls();
  for (auto _ : state) workspace->Tick();
  ReportCalls(state, *workspace, calls);
}
BENCHMARK(BM_ToolWindowSteadyTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trevlin::bench
