#include "gameplay/energy.h"

namespace orch {

void UpdateStatus(int16_t) {}

}  // namespace orch
