#pragma once

namespace orch {

// Waits the given number of seconds while the program stays responsive: it
// yields to the window system and reads the clock until start + seconds is
// reached, the start being the time of day rounded to the whole second. A
// midnight passed during the wait is allowed for. Zero or a negative number
// returns within half a second.
void Pause(double seconds);

}  // namespace orch
