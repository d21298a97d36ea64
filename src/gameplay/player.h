#pragma once

namespace orch {

// One step of the player from the arrow keys, and the effect of the cell it
// reaches. Called once per pass, twice while the speed boost is on.
void HandlePlayerKeys();

// Escape ends the game after this pass; Tab shows or hides the heads-up text.
void HandleGameKeys();

}  // namespace orch
