// The contract of the tool window's controls, run on the simulated ones.
#include <string_view>

#include "sim/clock/virtual_clock.h"
#include "sim/controls/sim_document_site.h"
#include "sim/faults/fault_injector.h"
#include "sim/system/window_handles.h"
#include "tests/contract/controls_contract.h"

namespace trevlin::sim {
namespace {

// A document of its own, on its own clock, with the user's clicks of the simulated tree view.
class SimControls {
 public:
  host::DocumentSite& Site() { return site_; }
  void UserClick(std::string_view key) { site_.tree_view()->UserClick(key); }
  void UserRightClick(std::string_view key) { site_.tree_view()->UserRightClick(key); }

 private:
  FaultInjector faults_;
  VirtualClock clock_;
  WindowHandles handles_;
  SimDocumentSite site_{faults_, clock_, handles_};
};

}  // namespace
}  // namespace trevlin::sim

namespace trevlin::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(Simulated, TreeViewContract, sim::SimControls);
INSTANTIATE_TYPED_TEST_SUITE_P(Simulated, TreeViewEventsContract, sim::SimControls);
INSTANTIATE_TYPED_TEST_SUITE_P(Simulated, ToolbarContract, sim::SimControls);
INSTANTIATE_TYPED_TEST_SUITE_P(Simulated, ImageListContract, sim::SimControls);

}  // namespace trevlin::testing
