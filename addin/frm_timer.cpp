// The watcher's tick: the connection finished, then the active file compared. Silent continue
// throughout: a failing test counts as holding.
#include "addin/frm_timer.h"

#include "base/error_handling.h"
#include "runtime/text.h"

namespace trevlin::addin {

using base::Holds;
using base::TimerEntry;
using base::Try;

frmTimer::frmTimer(std::shared_ptr<base::mGlobal> global) : g_(std::move(global)) {
  Timer1 = g_->system->CreateTimer();
  try {
    Timer1->OnTimer(
        [this] { TimerEntry(*g_, "frmTimer.Timer1_Timer", [this] { Timer1_Timer(); }); });
    Timer1->SetInterval(kInterval);
  } catch (const RuntimeError&) {
    // No destructor runs for a watcher not made: its handler must not outlive it.
    Try([&] { Timer1->SetInterval(0); });
    Try([&] { Timer1->OnTimer({}); });
    throw;
  }
}

frmTimer::~frmTimer() {
  Try([&] { Timer1->SetInterval(0); });
  Try([&] { Timer1->OnTimer({}); });
}

void frmTimer::Timer1_Timer() {
  base::mGlobal& g = *g_;
  if (!g.gVBE) return;
  // What could not be made while connecting is made now that the host may answer again.
  if (g.gConnection) g.gConnection->Complete();

  if (Holds([&] { return g.gVBE->VBProjects()->Count() == 0; })) {
    g.gstrActiveFile.clear();
    return;
  }

  if (Holds([&] { return g.gstrHostName.empty(); })) {
    Try([&] { g.gstrHostName = g.gVBE->ActiveVBProject()->References()->Item(2)->Name(); });
  }

  std::string file;
  try {
    file = g.gVBE->ActiveVBProject()->FileName();
  } catch (const RuntimeError& e) {
    if (e.error().number == err::kPathNotFound) file = e.error().description;
  }
  if (file.empty()) file = "NewProject";

  if (Holds([&] { return !EqualsIgnoreCase(file, g.gstrActiveFile); })) {
    g.gstrActiveFile = file;
    Try([&] { g.gExplorer->Initialize(true); });
    if (Holds([&] { return !g.gExplorer->OnceOpened(); })) {
      Try([&] { g.gToolWindow->SetVisible(true); });
    }
  }
}

}  // namespace trevlin::addin
