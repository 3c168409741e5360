// The test host's timers for the add-in (win/server/test_hooks.h): simulated timers on the
// simulated editor's virtual clock, so a scenario's wait gives the real DLL's timers exactly the
// ticks that the simulated backend gives the add-in.
#pragma once

#include "sim/clock/virtual_clock.h"
#include "sim/faults/fault_injector.h"
#include "win/com/com_ptr.h"
#include "win/server/test_hooks.h"

namespace trevlin::testing {

// The source hands out timers on the clock; each tick calls the add-in's tick through COM.
win::ComPtr<ITrevlinTimerSource> VirtualTimerSource(sim::VirtualClock& clock,
                                                    sim::FaultInjector& faults);

}  // namespace trevlin::testing
