// Benchmarks of the tracking tick in the simulated editor: the steady tick in a large workspace,
// and a caret move between procedures of a large module, each with the host calls it makes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/workspace.h"

namespace trevlin {
namespace {

using bench::LargeModule;
using bench::ModuleCode;
using bench::Workspace;

void ReportCalls(benchmark::State& state, Workspace& workspace, int64_t callsBefore) {
  state.counters["host_calls"] = benchmark::Counter(
      static_cast<double>(workspace.HostCalls() - callsBefore), benchmark::Counter::kAvgIterations);
}

// Nothing changed and the caret still: 20 projects of 500 modules, the active one among them.
void BM_SteadyTick(benchmark::State& state) {
  static const auto workspace = std::make_unique<Workspace>(20, 500, ModuleCode(3, 6));
  if (!workspace->CaretAt(250, 9)) state.SkipWithError("the caret's node is not selected");

  const int64_t calls = workspace->HostCalls();
  for (auto _ : state) workspace->Doc().tracking().Timer1_Timer();
  ReportCalls(state, *workspace, calls);
}
BENCHMARK(BM_SteadyTick)->Unit(benchmark::kMicrosecond);

// The caret goes to another procedure of a module of 100,000 lines and 2,000 procedures: one
// tick selects its node and checks the component's procedure count.
void BM_CaretMoveInLargeModule(benchmark::State& state) {
  static const auto workspace = std::make_unique<Workspace>(1, 1, LargeModule());
  workspace->List(0);
  workspace->editor.FocusCodeWindow(workspace->Module(0));
  const int32_t lines[] = {1 + 500 * 50 + 25, 1 + 1500 * 50 + 25};
  int next = 0;

  const int64_t calls = workspace->HostCalls();
  for (auto _ : state) {
    state.PauseTiming();
    workspace->editor.SetCaret(workspace->Module(0), lines[next], 1);
    next = 1 - next;
    state.ResumeTiming();
    workspace->Doc().tracking().Timer1_Timer();
  }
  ReportCalls(state, *workspace, calls);
  if (workspace->SelectedKey().find("..P") == std::string::npos) {
    state.SkipWithError("the caret's node is not selected");
  }
}
BENCHMARK(BM_CaretMoveInLargeModule)->Unit(benchmark::kMicrosecond);

// The caret still in that module: the tick compares one key and refreshes the toolbar.
void BM_SteadyTickInLargeModule(benchmark::State& state) {
  static const auto workspace = std::make_unique<Workspace>(1, 1, LargeModule());
  if (!workspace->CaretAt(0, 1 + 1000 * 50 + 25)) {
    state.SkipWithError("the caret's node is not selected");
  }

  const int64_t calls = workspace->HostCalls();
  for (auto _ : state) workspace->Doc().tracking().Timer1_Timer();
  ReportCalls(state, *workspace, calls);
}
BENCHMARK(BM_SteadyTickInLargeModule)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trevlin
