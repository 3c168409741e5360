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
#include <vector>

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

// One side of a comparison: its workspace, the face it is reached through (nothing for the
// simulated editor itself) and the path to repeat.
struct Side {
  Workspace& workspace;
  const ComFace* face;
  std::function<void()> repetition;
};

// Both sides of one path, their runs taken in turn.
std::vector<Figures> Compare(int repetitions, const std::vector<Side>& sides) {
  std::vector<int64_t> calls;
  std::vector<int64_t> invokes;
  std::vector<std::function<void()>> paths;
  for (const Side& side : sides) {
    calls.push_back(side.workspace.HostCalls());
    invokes.push_back(side.face ? side.face->Invokes() : 0);
    paths.push_back(side.repetition);
  }
  const std::vector<double> microseconds = MicrosecondsPerRepetition(repetitions, paths);
  const double count = static_cast<double>(kRuns) * repetitions;
  std::vector<Figures> figures;
  for (size_t i = 0; i < sides.size(); ++i) {
    Figures side{microseconds[i],
                 static_cast<double>(sides[i].workspace.HostCalls() - calls[i]) / count};
    if (sides[i].face) {
      side.invokes = static_cast<double>(sides[i].face->Invokes() - invokes[i]) / count;
    }
    figures.push_back(side);
  }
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

// Nothing changed and the caret still: 20 projects of 500 modules, the active one among them.
// False when the two sides do not do the same.
bool SteadyTick() {
  constexpr int kTicks = 100;
  const ComFace face;
  Workspace direct(20, 500, ModuleCode(3, 6));
  Workspace com(20, 500, ModuleCode(3, 6), std::cref(face));
  const bool placed = direct.CaretAt(250, 9) && com.CaretAt(250, 9);
  const std::vector<Figures> figures =
      Compare(kTicks, {{direct, nullptr, [&] { direct.Doc().tracking().Timer1_Timer(); }},
                       {com, &face, [&] { com.Doc().tracking().Timer1_Timer(); }}});
  bool same = PrintRow("steady tick (20 x 500 modules)", figures[0], figures[1]);
  if (!placed || direct.SelectedKey() != com.SelectedKey()) {
    std::printf("  the caret's node: \"%s\" directly, \"%s\" through COM\n",
                direct.SelectedKey().c_str(), com.SelectedKey().c_str());
    same = false;
  }
  return same;
}

// The large module's procedures, listed by stepping from procedure to procedure.
bool Listing() {
  constexpr int kListings = 10;
  constexpr int32_t kProcedures = 2001;  // the declarations and 2,000 procedures
  const ComFace face;
  Workspace direct(1, 1, LargeModule());
  Workspace com(1, 1, LargeModule(), std::cref(face));
  const Ref<host::CodeModule> directModule = direct.AddinModule(0);
  const Ref<host::CodeModule> comModule = com.AddinModule(0);
  int32_t directListed = 0;
  int32_t comListed = 0;
  const std::vector<Figures> figures = Compare(
      kListings,
      {{direct, nullptr, [&] { directListed = tree::ProcedureListByStep(directModule).Count(); }},
       {com, &face, [&] { comListed = tree::ProcedureListByStep(comModule).Count(); }}});
  bool same = PrintRow("listing (100,000 lines)", figures[0], figures[1]);
  if (directListed != kProcedures || comListed != kProcedures) {
    std::printf("  listed %d directly and %d through COM, not %d\n", directListed, comListed,
                kProcedures);
    same = false;
  }
  return same;
}

int Run() {
  PrintHeader();
  const bool tick = SteadyTick();
  const bool listing = Listing();
  return tick && listing ? 0 : 1;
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
