// The cost of a late-bound call through the adapter, under Wine: a property get and a method with
// a by-reference output, on the simulated editor through COM, beside the same call made on the
// simulated editor directly: the median of seven runs of a fixed number of calls, the two taken in
// turn, and the IDispatch calls each one made.
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/win/median_time.h"
#include "tests/contract/object_model_fixture.h"
#include "tests/win/com_backend.h"

namespace {

using trevlin::Ref;
using trevlin::bench::kRuns;
using trevlin::bench::MicrosecondsPerRepetition;

void Report(const char* name, trevlin::testing::ComEditorBackend& com,
            const std::function<void(const Ref<trevlin::host::CodeModule>&)>& call) {
  constexpr int kCalls = 20000;
  Ref<trevlin::host::CodeModule> direct =
      com.editor.VBE()->VBProjects()->Item(1)->VBComponents()->Item("Module1")->CodeModule();
  Ref<trevlin::host::CodeModule> adapted =
      com.VBE()->VBProjects()->Item(1)->VBComponents()->Item("Module1")->CodeModule();
  const int64_t before = com.exposure->calls();
  const std::vector<double> medians =
      MicrosecondsPerRepetition(kCalls, {[&] { call(direct); }, [&] { call(adapted); }});
  const double invokes =
      static_cast<double>(com.exposure->calls() - before) / (static_cast<double>(kRuns) * kCalls);
  std::printf("%-28s %9.3f us through COM (%.1f Invoke/call)   %9.3f us simulated\n", name,
              medians[1], invokes, medians[0]);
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
