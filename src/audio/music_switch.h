#pragma once
// Whether the level music may start: the launcher's "Play MIDI" box.
namespace orch {

// Reads "PlayMidi" (default 1) afresh. On when it reads as a true switch;
// text that no check box can show counts as its default, ticked, just as the
// launcher shows it. Never throws: without a host the music is wanted.
bool MusicWanted();

}  // namespace orch
