// Benchmarks of the tracking tick in the simulated editor: the steady tick in a large workspace,
// and a caret move between procedures of a large module, each with the host calls it makes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "addin/doc_trevlin.h"
#include "addin/frm_timer.h"
#include "sim/editor/component.h"
#include "sim/editor/editor.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"
#include "tools/register_trevlin.h"

namespace trevlin {
namespace {

// A module of count procedures, each of linesEach lines: a comment, the Sub, a body, End Sub.
std::string ModuleCode(int count, int linesEach) {
  std::string code = "Option Explicit\n";
  for (int i = 0; i < count; ++i) {
    code += "' Procedure " + std::to_string(i) + "\n";
    code += "Public Sub P" + std::to_string(i) + "()\n";
    for (int line = 3; line < linesEach; ++line)
      code += "    Debug.Print " + std::to_string(line) + "\n";
    code += "End Sub\n";
  }
  return code;
}

// An editor with the add-in connected and its tree built over projects of components modules
// each; the first project is the active one. Its watcher is stopped: the benchmarks call the
// tracking tick themselves.
class Workspace {
 public:
  Workspace(int projects, int components, const std::string& code)
      : server_(tools::RegisterTrevlin(editor)) {
    for (int p = 0; p < projects; ++p) {
      const std::string name = "Project" + std::to_string(p);
      Ref<sim::SimProject> project = editor.NewProject(name, "C:\\Work\\" + name + ".xlsm");
      for (int c = 0; c < components; ++c) {
        editor.AddComponent(project, host::vbext_ct_StdModule, "Module" + std::to_string(c), code);
      }
    }
    editor.Start();
    editor.clock().Advance(500);
    server_->global().gTimerForm->SetInterval(0);
  }

  addin::docTrevlin& Doc() const {
    return *RefCast<addin::docTrevlin>(server_->global().gExplorer);
  }
  Ref<sim::SimComponent> Module(int c) const {
    return editor.Component("Project0", "Module" + std::to_string(c));
  }
  // Expands the component's node, which lists its procedures, as the user would.
  void List(int c) const {
    Ref<host::Node> node = Doc().state().tvProject->Nodes()->Item(
        "Project0(C:\\Work\\Project0.xlsm)..Module" + std::to_string(c));
    node->Parent()->SetExpanded(true);
    node->SetExpanded(true);
  }
  std::string SelectedKey() const {
    Ref<host::Node> node = Doc().state().tvProject->SelectedItem();
    return node ? node->Key() : std::string();
  }

  sim::Editor editor;

 private:
  Ref<addin::TrevlinServer> server_;
};

void ReportCalls(benchmark::State& state, Workspace& workspace, int64_t callsBefore) {
  state.counters["host_calls"] =
      benchmark::Counter(static_cast<double>(workspace.editor.faults().Calls() - callsBefore),
                         benchmark::Counter::kAvgIterations);
}

// Nothing changed and the caret still: 20 projects of 500 modules, the active one among them.
void BM_SteadyTick(benchmark::State& state) {
  static const auto workspace = std::make_unique<Workspace>(20, 500, ModuleCode(3, 6));
  workspace->List(250);
  workspace->editor.FocusCodeWindow(workspace->Module(250));
  workspace->editor.SetCaret(workspace->Module(250), 9, 1);
  workspace->Doc().tracking().Timer1_Timer();
  workspace->Doc().tracking().Timer1_Timer();
  if (workspace->SelectedKey().empty()) state.SkipWithError("the caret's node is not selected");

  const int64_t calls = workspace->editor.faults().Calls();
  for (auto _ : state) workspace->Doc().tracking().Timer1_Timer();
  ReportCalls(state, *workspace, calls);
}
BENCHMARK(BM_SteadyTick)->Unit(benchmark::kMicrosecond);

// The caret goes to another procedure of a module of 100,000 lines and 2,000 procedures: one
// tick selects its node and checks the component's procedure count.
void BM_CaretMoveInLargeModule(benchmark::State& state) {
  static const auto workspace = std::make_unique<Workspace>(1, 1, ModuleCode(2000, 50));
  workspace->List(0);
  workspace->editor.FocusCodeWindow(workspace->Module(0));
  const int32_t lines[] = {1 + 500 * 50 + 25, 1 + 1500 * 50 + 25};
  int next = 0;

  const int64_t calls = workspace->editor.faults().Calls();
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
  static const auto workspace = std::make_unique<Workspace>(1, 1, ModuleCode(2000, 50));
  workspace->List(0);
  workspace->editor.FocusCodeWindow(workspace->Module(0));
  workspace->editor.SetCaret(workspace->Module(0), 1 + 1000 * 50 + 25, 1);
  workspace->Doc().tracking().Timer1_Timer();
  if (workspace->SelectedKey().empty()) state.SkipWithError("the caret's node is not selected");

  const int64_t calls = workspace->editor.faults().Calls();
  for (auto _ : state) workspace->Doc().tracking().Timer1_Timer();
  ReportCalls(state, *workspace, calls);
}
BENCHMARK(BM_SteadyTickInLargeModule)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trevlin
