#pragma once

namespace orch {

// One step of each of the three drone slots, in slot order.
void UpdateDrones();

}  // namespace orch
