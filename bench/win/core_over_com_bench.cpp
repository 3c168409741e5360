// The core's hot paths under Wine, in the native benchmarks' workspaces, with the add-in
// connected to the simulated editor directly and to the same editor exposed through COM and
// reached through win/'s adapter: the steady tracking tick and the listing of the large module,
// each with its time, the host calls the simulated editor counted and the IDispatch::Invoke calls
// the exposure received. Exits with 1 when the two sides do not do the same work.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "bench/win/median_time.h"
#include "bench/workspace.h"
#include "tests/win/com_editor/editor_exposure.h"
#include "tree/procedure_list.h"
#include "win/adapter/object_model.h"

namespace trevlin::bench {
namespace {

// The simulated editor exposed through IDispatch as the editor's objects, and the add-in handed
// them through the adapter, as the real editor hands them to the DLL.
class ComFace {
 public:
  EditorReach operator()(sim::Editor& editor) const {
    return {objects_.VBE(exposure_->Expose(editor.VBE()).get()),
            objects_.AddIn(exposure_->Expose(editor.AddIn(host::kConnectProgId)).get())};
  }
  int64_t Invokes() const { return exposure_->calls(); }

 private:
  std::shared_ptr<testing::EditorExposure> exposure_ = testing::EditorExposure::Create();
  win::EditorObjects objects_;
};

// One path measured on one side, per repetition.
struct Figures {
  double microseconds = 0;
  double hostCalls = 0;
  double invokes = 0;
};

Figures Measure(Workspace& workspace, const ComFace* face, int repetitions,
                const std::function<void()>& repetition) {
  const int64_t calls = workspace.HostCalls();
  const int64_t invokes = face ? face->Invokes() : 0;
  Figures figures;
  figures.microseconds = MicrosecondsPerRepetition(repetitions, repetition);
  const double count = static_cast<double>(kRuns) * repetitions;
  figures.hostCalls = static_cast<double>(workspace.HostCalls() - calls) / count;
  if (face) figures.invokes = static_cast<double>(face->Invokes() - invokes) / count;
  return figures;
}

void PrintHeader() {
  std::printf("%d-bit, median of %d runs, per repetition\n", static_cast<int>(sizeof(void*) * 8),
              kRuns);
  std::printf("%-30s %12s %12s %7s %12s %12s %12s\n", "", "direct us", "COM us", "ratio",
              "host calls", "through COM", "Invoke");
}

// False when the two sides did not make the same host calls.
bool PrintRow(const char* name, const Figures& direct, const Figures& com) {
  std::printf("%-30s %12.1f %12.1f %6.1fx %12.1f %12.1f %12.1f\n", name, direct.microseconds,
              com.microseconds, com.microseconds / direct.microseconds, direct.hostCalls,
              com.hostCalls, com.invokes);
  if (direct.hostCalls == com.hostCalls) return true;
  std::printf("  the host calls differ between the two sides\n");
  return false;
}

// What the tick settles on: the key of the caret's node, and the figures.
struct TickResult {
  std::string selected;
  Figures figures;
};

// Nothing changed and the caret still: 20 projects of 500 modules, the active one among them.
TickResult SteadyTick(const Reach& reach, const ComFace* face) {
  constexpr int kTicks = 100;
  Workspace workspace(20, 500, ModuleCode(3, 6), reach);
  if (!workspace.CaretAt(250, 9)) return {};
  TickResult result;
  result.figures =
      Measure(workspace, face, kTicks, [&] { workspace.Doc().tracking().Timer1_Timer(); });
  result.selected = workspace.SelectedKey();
  return result;
}

// The large module's procedures, listed by stepping from procedure to procedure.
struct ListingResult {
  int32_t procedures = 0;
  Figures figures;
};

ListingResult Listing(const Reach& reach, const ComFace* face) {
  constexpr int kListings = 10;
  Workspace workspace(1, 1, LargeModule(), reach);
  const Ref<host::CodeModule> module = workspace.AddinModule(0);
  ListingResult result;
  result.figures = Measure(workspace, face, kListings,
                           [&] { result.procedures = tree::ProcedureListByStep(module).Count(); });
  return result;
}

int Run() {
  PrintHeader();
  bool same = true;
  {
    const ComFace face;
    const TickResult direct = SteadyTick(Directly, nullptr);
    const TickResult com = SteadyTick(std::cref(face), &face);
    same = PrintRow("steady tick (20 x 500 modules)", direct.figures, com.figures) && same;
    if (direct.selected.empty() || direct.selected != com.selected) {
      std::printf("  the caret's node: \"%s\" directly, \"%s\" through COM\n",
                  direct.selected.c_str(), com.selected.c_str());
      same = false;
    }
  }
  {
    const ComFace face;
    const ListingResult direct = Listing(Directly, nullptr);
    const ListingResult com = Listing(std::cref(face), &face);
    same = PrintRow("listing (100,000 lines)", direct.figures, com.figures) && same;
    if (direct.procedures != 2001 || com.procedures != 2001) {
      std::printf("  listed %d directly and %d through COM, not 2001\n", direct.procedures,
                  com.procedures);
      same = false;
    }
  }
  return same ? 0 : 1;
}

}  // namespace
}  // namespace trevlin::bench

int main() {
  OleInitialize(nullptr);
  int status = 1;
  try {
    status = trevlin::bench::Run();
  } catch (const std::exception& e) {
    std::printf("failed: %s\n", e.what());
  }
  OleUninitialize();
  return status;
}
