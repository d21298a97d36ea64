#pragma once
#include <optional>
#include <string>

namespace orch {

// Plays the wave effect at the program directory followed by path (a piece
// such as "\sound\click.wav") when sound effects are switched on. The "Play
// SFX" setting is read afresh on every call: a non-zero number or True (any
// case) plays, 0 or False is silent, and any other text throws GameFailure.
// Returns at once; a new effect cuts off the one still sounding.
void PlaySound(const std::string& path);

// Reads a stored switch as a truth value: a decimal number (non-zero is on)
// or the words True and False in any case, blanks around it allowed. Any
// other text (empty, "maybe", "1x", "nan") gives no value.
std::optional<bool> ReadSwitch(const std::string& text);

// ReadSwitch that throws GameFailure for text without a truth value.
bool SwitchIsOn(const std::string& text);

}  // namespace orch
