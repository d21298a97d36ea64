#pragma once
#include <cstddef>

#include "game/world_state.h"

namespace orch {

// The chaser's decision for this pass: senses the four neighbouring cells,
// keeps or changes its heading (hunting the player, or wandering while it is
// bored), and leaves exactly one move flag set. A chaser with no open
// neighbour at all is left with no move flag and stays where it is.
void ChooseChaserHeading(size_t i);

// Whether the chaser must reconsider its heading: the way ahead is closed,
// or both side openings flipped since the last step and one side is open.
bool ChaserMustChange(const DroneState& d);

}  // namespace orch
