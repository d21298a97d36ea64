#pragma once

namespace orch {

// One step of each of the three drone slots, in slot order: each drone
// decides and steps before the next one, so later drones see the earlier
// drones' new places. A failure ends the drones' turn for the pass.
void UpdateDrones();

}  // namespace orch
