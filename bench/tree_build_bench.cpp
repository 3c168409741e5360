// The full build of large workspaces, and listing the procedures of a large module by both
// walks, with the host calls each costs.
#include <benchmark/benchmark.h>

#include "addin/doc_trevlin.h"
#include "bench/workspace.h"
#include "sim/editor/editor.h"
#include "tools/register_trevlin.h"
#include "tree/procedure_list.h"

namespace trevlin {
namespace {

std::string SmallModule(int n) {
  return "Option Explicit\nSub Run" + std::to_string(n) + "()\n  Debug.Print 1\nEnd Sub\n";
}

// state.range(0) components in 20 projects, a quarter each of modules, classes, forms and
// documents.
void BM_FullBuild(benchmark::State& state) {
  const auto components = static_cast<int>(state.range(0));
  constexpr int kProjects = 20;
  sim::Editor editor;
  Ref<addin::TrevlinServer> server = tools::RegisterTrevlin(editor);
  for (int p = 0; p < kProjects; ++p) {
    Ref<sim::SimProject> project = editor.NewProject(
        "Project" + std::to_string(p), "C:\\Work\\Book" + std::to_string(p) + ".xlsm");
    for (int c = 0; c < components / kProjects; ++c) {
      static constexpr int32_t kTypes[] = {host::vbext_ct_StdModule, host::vbext_ct_ClassModule,
                                           host::vbext_ct_MSForm, host::vbext_ct_Document};
      const int32_t type = kTypes[c % 4];
      const std::string name =
          (type == host::vbext_ct_Document ? "Sheet" : "Component") + std::to_string(c);
      editor.AddComponent(project, type, name, SmallModule(c));
    }
  }
  // Two never-saved projects of one name share a key, so the snapshot never matches and every
  // Initialize(true) is a full build.
  editor.NewProject("Extra", "");
  editor.NewProject("Extra", "");
  editor.Start();
  addin::docTrevlin& doc = *RefCast<addin::docTrevlin>(server->global().gExplorer);
  int64_t calls = 0;
  for (auto _ : state) {
    const int64_t before = editor.faults().Calls();
    doc.Initialize(true);
    calls = editor.faults().Calls() - before;
  }
  state.counters["host_calls"] = static_cast<double>(calls);
  state.counters["calls_per_component"] = static_cast<double>(calls) / components;
  state.SetComplexityN(components);
}
BENCHMARK(BM_FullBuild)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

template <Collection<std::string> (*Walk)(const Ref<host::CodeModule>&, bool*)>
void BM_ListLargeModule(benchmark::State& state) {
  bench::Workspace workspace(1, 1, bench::LargeModule());
  const Ref<host::CodeModule> module = workspace.AddinModule(0);
  int64_t calls = 0;
  int32_t listed = 0;
  for (auto _ : state) {
    const int64_t before = workspace.HostCalls();
    Collection<std::string> list = Walk(module, nullptr);
    calls = workspace.HostCalls() - before;
    listed = list.Count();
    benchmark::DoNotOptimize(list);
  }
  state.counters["host_calls"] = static_cast<double>(calls);
  state.counters["procedures"] = listed;
  state.counters["lines"] = module->CountOfLines();
}
BENCHMARK(BM_ListLargeModule<tree::ProcedureListByLine>)
    ->Name("BM_ListLargeModule/line_by_line")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLargeModule<tree::ProcedureListByStep>)
    ->Name("BM_ListLargeModule/stepping")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trevlin
