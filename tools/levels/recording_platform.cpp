/*
 * Passes every call on to the inner platform while keeping the seed and, for each pass, a bit mask
 * of the keys held. ParkPointer opens a new pass and ends the recording once the world's level
 * number has changed. Finish runs at most once and never after a death, so only one of the two
 * callbacks fires.
 */
#include "levels/recording_platform.h"

#include "game/failure.h"
#include "game/world_state.h"
#include "levels/replay.h"

namespace orch::levels {

void RecordingPlatform::SeedRandom(uint32_t seed) {
  solution_.seed = seed;
  inner_.SeedRandom(seed);
}

bool RecordingPlatform::KeyHeld(Key key) {
  bool held = inner_.KeyHeld(key);
  // Keys read before the first ParkPointer, or after the end, are passed on but not recorded.
  if (held && recording_ && !finished_ && !solution_.passes.empty()) {
    solution_.passes.back() |= RecordedKeyBit(key);
  }
  return held;
}

void RecordingPlatform::MessageBox(const std::string& title, const std::string& text, BoxIcon icon) {
  if (!died_ && !finished_ && IsDeathTitle(title)) {
    died_ = true;
    if (onDeath) onDeath();
  }
  inner_.MessageBox(title, text, icon);
}

void RecordingPlatform::Finish() {
  if (finished_ || died_ || !recording_) return;
  finished_ = true;
  if (onFinished) onFinished(solution_);
}

void RecordingPlatform::ParkPointer() {
  // The top of a pass: the previous pass may have left the level.
  if (recording_ && World().LevelNumber != level_) Finish();
  // Once the recording is over, no pass is appended, so the last pass kept is the one that left
  // the level.
  if (!finished_ && !died_) {
    recording_ = true;
    solution_.passes.push_back(0);
  }
  inner_.ParkPointer();
}

void RecordingPlatform::GameEnded() {
  if (recording_ && World().LevelNumber != level_) Finish();
}

void RecordingPlatform::ShowCompletionScreen() {
  Finish();
  inner_.ShowCompletionScreen();
  // The compiler cannot see through the virtual call that it never returns.
  throw GameFailure("the completion screen returned");
}

void RecordingPlatform::EndProgram() {
  inner_.EndProgram();
  throw GameFailure("the program did not end");
}

}  // namespace orch::levels
