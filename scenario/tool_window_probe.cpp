// What a tool-window probe gives when its backend does not: failures that say so.
#include "scenario/tool_window_probe.h"

#include "scenario/scenario_failed.h"

namespace trevlin::scenario {

std::vector<TreeRow> ToolWindowProbe::TreeRows() {
  Fail("this backend names nodes by their keys only, not by short references");
}

}  // namespace trevlin::scenario
