// The cost of a late-bound call through the adapter, under Wine: a property get and a method with
// a by-reference output, on the simulated editor through COM, beside the same call made on the
// simulated editor directly. Google Benchmark is not built for the cross compilers here, so this
// is the smallest harness that reports honestly: the median of seven runs of a fixed number of
// calls, timed with QueryPerformanceCounter, and the IDispatch calls each one made.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "tests/contract/object_model_fixture.h"
#include "tests/win/com_backend.h"

namespace {

using trevlin::Ref;

double MicrosecondsPerCall(int calls, const std::function<void()>& call) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> runs;
  for (int run = 0; run < 7; ++run) {
    QueryPerformanceCounter(&start);
    for (int i = 0; i < calls; ++i) call();
    QueryPerformanceCounter(&end);
    runs.push_back(1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
                   static_cast<double>(frequency.QuadPart) / calls);
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

void Report(const char* name, trevlin::testing::ComEditorBackend& com,
            const std::function<void(const Ref<trevlin::host::CodeModule>&)>& call) {
  constexpr int kCalls = 20000;
  Ref<trevlin::host::CodeModule> direct =
      com.editor.VBE()->VBProjects()->Item(1)->VBComponents()->Item("Module1")->CodeModule();
  Ref<trevlin::host::CodeModule> adapted =
      com.VBE()->VBProjects()->Item(1)->VBComponents()->Item("Module1")->CodeModule();
  const double simulated = MicrosecondsPerCall(kCalls, [&] { call(direct); });
  const int64_t before = com.exposure->calls();
  const double throughCom = MicrosecondsPerCall(kCalls, [&] { call(adapted); });
  const double invokes = static_cast<double>(com.exposure->calls() - before) / (7.0 * kCalls);
  std::printf("%-28s %9.3f us through COM (%.1f Invoke/call)   %9.3f us simulated\n", name,
              throughCom, invokes, simulated);
}

}  // namespace

int main() {
  OleInitialize(nullptr);
  {
    trevlin::testing::ComEditorBackend com;
    std::printf("%d-bit\n", static_cast<int>(sizeof(void*) * 8));
    Report("CountOfLines (property get)", com,
           [](const Ref<trevlin::host::CodeModule>& m) { m->CountOfLines(); });
    Report("ProcOfLine (by-ref output)", com, [](const Ref<trevlin::host::CodeModule>& m) {
      int32_t kind = 0;
      m->ProcOfLine(5, kind);
    });
  }
  OleUninitialize();
  return 0;
}
