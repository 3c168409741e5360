// Benchmarks of the simulated tree view: lookups by key over tree sizes (constant time), drawing
// and writing a tree of 200,000 nodes, building one, and listing a node's children afresh inside
// it the way the add-in does on every expansion.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/large_tree.h"
#include "sim/controls/sim_tree_view.h"

namespace trevlin::sim {
namespace {

using bench::kLargeTree;

// The large tree's nodes (bench/large_tree.h) until the tree holds `count` of them, with their
// keys unless told otherwise.
struct Workspace {
  Workspace(int64_t count, bool expanded, bool withKeys = true) {
    bench::FillLargeTree(tree, count, expanded, withKeys ? &keys : nullptr);
  }

  FaultInjector faults;
  SimTreeView tree{faults, 0x10010};
  std::vector<std::string> keys;
};

// The 1,024 nodes added first, at every size: the memory that the lookups touch stays alike, so
// the time shows what the tree's size alone costs a lookup.
void BM_TreeKeyLookup(benchmark::State& state) {
  Workspace workspace(state.range(0), false);
  Ref<host::Nodes> nodes = workspace.tree.Nodes();
  std::vector<std::string> keys(workspace.keys.begin(), workspace.keys.begin() + 1024);
  std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nodes->Item(keys[next]));
    next = (next + 1) % keys.size();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TreeKeyLookup)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Arg(kLargeTree)
    ->Complexity(benchmark::oAuto);

// Every key of the large tree in a shuffled order: each lookup misses the caches.
void BM_TreeKeyLookupCold(benchmark::State& state) {
  Workspace workspace(kLargeTree, false);
  Ref<host::Nodes> nodes = workspace.tree.Nodes();
  std::vector<std::string> keys = workspace.keys;
  std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nodes->Item(keys[next]));
    if (++next == keys.size()) next = 0;
  }
}
BENCHMARK(BM_TreeKeyLookupCold);

void BM_TreeRender(benchmark::State& state) {
  Workspace workspace(kLargeTree, true);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = workspace.tree.Render();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["nodes"] = static_cast<double>(workspace.tree.count());
}
BENCHMARK(BM_TreeRender)->Unit(benchmark::kMillisecond);

void BM_TreeToJson(benchmark::State& state) {
  Workspace workspace(kLargeTree, true);
  for (auto _ : state) benchmark::DoNotOptimize(workspace.tree.ToJson());
}
BENCHMARK(BM_TreeToJson)->Unit(benchmark::kMillisecond);

// With the heap the tree holds (glibc's count of allocated bytes), for the memory of the Win32
// tree view under Wine (bench/win/win_controls_bench.cpp).
void BM_TreeBuild(benchmark::State& state) {
  size_t heapBytes = 0;
  for (auto _ : state) {
    const size_t before = mallinfo2().uordblks;
    Workspace workspace(kLargeTree, false, false);
    heapBytes = mallinfo2().uordblks - before;
    benchmark::DoNotOptimize(workspace.tree.count());
  }
  state.counters["heap_MB"] = static_cast<double>(heapBytes) / (1 << 20);
  state.counters["bytes_per_node"] = static_cast<double>(heapBytes) / kLargeTree;
}
BENCHMARK(BM_TreeBuild)->Unit(benchmark::kMillisecond);

// Remove the first child by its Index until none is left, add the 20 procedures again, sort:
// what the tree's Expand handler does, in the middle of a large tree.
void BM_TreeRelistChildren(benchmark::State& state) {
  Workspace workspace(kLargeTree, false);
  Ref<host::Nodes> nodes = workspace.tree.Nodes();
  const std::string componentKey = "VBAProject47|C:\\Work\\Book47.xlsm|Module60";
  const Ref<host::Node> component = nodes->Item(componentKey);
  for (auto _ : state) {
    component->SetSorted(false);
    while (component->Children() > 0) nodes->Remove(component->Child()->Index());
    for (int s = 19; s >= 0; --s) {
      nodes->Add(component, host::tvwChild, componentKey + "|Procedure" + std::to_string(s),
                 "Procedure" + std::to_string(s), "");
    }
    component->SetSorted(true);
  }
}
BENCHMARK(BM_TreeRelistChildren)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trevlin::sim
