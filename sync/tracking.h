// The tracking tick: change detection, then the node of the procedure at the caret.
#pragma once

#include <string>

#include "base/m_global.h"
#include "sync/change_detection.h"
#include "sync/navigation.h"
#include "tree/explorer_state.h"
#include "tree/procedure_nodes.h"

namespace trevlin::sync {

class Tracking {
 public:
  Tracking(base::mGlobal& global, tree::ExplorerState& state, ChangeDetection& changes,
           tree::ProcedureNodes& procedures, Navigation& navigation)
      : g_(global),
        state_(state),
        changes_(changes),
        procedures_(procedures),
        navigation_(navigation) {}

  // The tracking timer's tick.
  void Timer1_Timer();

 private:
  bool IsCodeWindow();
  void CurrentProcedure();

  base::mGlobal& g_;
  tree::ExplorerState& state_;
  ChangeDetection& changes_;
  tree::ProcedureNodes& procedures_;
  Navigation& navigation_;
};

}  // namespace trevlin::sync
