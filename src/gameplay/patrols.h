#pragma once
// The two patrollers' decisions: each sets the move flags of drone i for
// this pass. A lookup outside the map throws GameFailure.
#include <cstddef>

namespace orch {

// Kind 2: up and down a column, turning at blocked cells and away from a
// drone straight ahead; stops between two walls or waters.
void DecideVerticalPatrol(size_t i);

// Kind 3: left and right along a row, turning at blocked cells; stops
// between two walls or waters. It takes no notice of other drones.
void DecideHorizontalPatrol(size_t i);

}  // namespace orch
