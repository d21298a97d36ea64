#pragma once
#include <cstdint>

namespace orch {

// Runs after every change of Energy: exactly 0 kills the player with the
// given cause, more than 500 is brought back to 500, and StatusMessage
// takes the phrase of the energy's band. A negative energy changes nothing.
void UpdateStatus(int16_t cause);

// The mood phrase of an energy from 0 to 500; nullptr outside that range.
const char* EnergyPhrase(int16_t energy);

}  // namespace orch
