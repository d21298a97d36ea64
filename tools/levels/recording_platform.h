#pragma once
// A platform that plays one level on another platform and writes down what
// a solution needs: the seed the game took and the arrow keys of every pass.
// Everything is passed on unchanged; the recording ends when the level is
// left (its exit, a level jump, or the completion screen after the last
// level). A death spoils the recording, since the replay must not die.
#include <functional>

#include "game/forwarding_platform.h"
#include "levels/solution.h"

namespace orch::levels {

class RecordingPlatform : public ForwardingPlatform {
 public:
  RecordingPlatform(Platform& inner, int16_t level) : ForwardingPlatform(inner), level_(level) {}

  // Called once, when the level has been left without a death.
  std::function<void(const Solution&)> onFinished;
  // Called once, at the first death.
  std::function<void()> onDeath;

  // The game has ended: a one-level game ends at once when its level is
  // left, with no further pass to see it, so its caller says so here.
  void GameEnded();

  bool finished() const { return finished_; }
  bool died() const { return died_; }
  const Solution& solution() const { return solution_; }

  void SeedRandom(uint32_t seed) override;
  bool KeyHeld(Key key) override;
  void MessageBox(const std::string& title, const std::string& text, BoxIcon icon) override;
  void ParkPointer() override;
  [[noreturn]] void ShowCompletionScreen() override;
  [[noreturn]] void EndProgram() override;

 private:
  void Finish();

  int16_t level_;
  Solution solution_;
  bool recording_ = false;  // a pass has begun on the level
  bool finished_ = false;
  bool died_ = false;
};

}  // namespace orch::levels
