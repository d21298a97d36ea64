#pragma once
// A platform for tests: keys are scripted per pass, the clock is set by the
// test and moves on a little at every yield, message boxes are answered at
// once, and every sound, music command and message box is recorded. The
// display is a headless SDL device, so tests can read the back buffer.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "display/sdl_display.h"
#include "game/key_latch.h"
#include "game/platform.h"
#include "game/random.h"

namespace orch::test {

// Keys held during a pass, as a bit set.
enum KeyBits : uint8_t {
  kNoKeys = 0,
  kLeft = 1,
  kUp = 2,
  kRight = 4,
  kDown = 8,
  kEscape = 16,
  kTab = 32,
  kF1 = 64,
};
using KeySet = uint8_t;

// Thrown by the fake where the real program would end (the completion
// screen, the end of the program). It is not a GameFailure, so no handler of
// the game catches it.
struct ProgramEnded {
  bool completion = false;
};

struct RecordedBox {
  std::string title;
  std::string text;
  BoxIcon icon;
};

class FakePlatform : public Platform {
 public:
  explicit FakePlatform(std::string programDir);

  // --- what the test controls ---
  KeySet keys = kNoKeys;                  // the keys held now
  std::vector<KeySet> keyScript;          // keys of the coming passes, one per pass
  bool escapeWhenScriptEnds = false;      // after the script, Escape is held
  double clock = 12 * 3600.0;             // time of day
  double secondsPerYield = 1.0 / 60.0;    // the clock moves on at every yield
  std::optional<uint32_t> forcedSeed;     // overrides every seeding
  bool failOpenDisplay = false;
  std::function<void()> onYield;          // runs inside every yield
  std::function<void(const RecordedBox&)> onMessageBox;  // runs as a box shows
  std::map<std::string, std::string> settings;
  // Key events of the game window, pressed and released at any moment (in
  // onYield, say): they read as the real window's keys do, taps included.
  KeyLatch keyEvents;
  std::string today = "2026-12-15";

  // --- what the game did ---
  std::vector<RecordedBox> boxes;
  std::vector<std::string> effects;        // full paths of effects played
  std::vector<std::string> musicLog;       // "file:<path>" and the commands
  std::vector<uint32_t> seeds;            // every seeding, in order
  int yields = 0;
  int passRate = 100;                      // the last SetPassRate
  int passes = 0;                          // counted by ParkPointer
  int completions = 0;
  int16_t completionScore = 0;
  std::shared_ptr<HeadlessDisplay> display;

  // The effects asked for, as pieces below the program directory
  // ("\sound\click.wav").
  std::vector<std::string> EffectPieces() const;

  // --- Platform ---
  double TimeOfDay() override { return clock; }
  void SeedRandom(uint32_t seed) override;
  double Random() override { return random_.Next(); }
  bool KeyHeld(Key key) override;
  void KeysRead() override { keyEvents.PassRead(); }
  void SetPassRate(int percent) override { passRate = percent; }
  std::string Today() override { return today; }
  void Yield() override;
  void MessageBox(const std::string& title, const std::string& text, BoxIcon icon) override;
  void PlayEffect(const std::string& fullPath) override { effects.push_back(fullPath); }
  void SetMusicFile(const std::string& fullPath) override { musicLog.push_back("file:" + fullPath); }
  void MusicCommand(const std::string& command) override { musicLog.push_back(command); }
  std::string ReadSetting(const std::string& key, const std::string& fallback) override;
  void WriteSetting(const std::string& key, const std::string& value) override { settings[key] = value; }
  std::string ProgramDir() override { return programDir_; }
  void ParkPointer() override;
  DisplayPtr OpenDisplay(int bitsPerPixel) override;
  [[noreturn]] void ShowCompletionScreen() override;
  [[noreturn]] void EndProgram() override;

 private:
  std::string programDir_;
  RandomSource random_;
};

// Installs a fake as the host for the life of the object and puts the world
// state back to its program-start values.
class FakeHost {
 public:
  explicit FakeHost(std::string programDir);
  ~FakeHost();
  FakePlatform& operator*() { return fake_; }
  FakePlatform* operator->() { return &fake_; }

 private:
  FakePlatform fake_;
};

}  // namespace orch::test
