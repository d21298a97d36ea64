#include "gameplay/drones.h"

namespace orch {

void UpdateDrones() {}

}  // namespace orch
