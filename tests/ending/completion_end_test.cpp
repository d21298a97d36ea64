// The end of the program from the completion screen, as the desktop program
// does it: the real frame loop, the real sound output on SDL's disk driver
// and the real end of the process, in a child process of the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "audio/audio_fixtures.h"
#include "audio/audio_out.h"
#include "ending/completion_screen.h"
#include "ending/end_window.h"
#include "frontend/desktop_platform.h"
#include "game/world_state.h"

namespace orch::test {
namespace {

namespace fs = std::filesystem;

constexpr double kEndSoundSeconds = 0.8;
constexpr int kClickMs = 500;

// The desktop platform on a program directory of the test's own. Sound
// effects are off until the test switches them on, so that only the click's
// sound is heard.
class TestDesktop : public DesktopPlatform {
 public:
  explicit TestDesktop(std::string dir) : dir_(std::move(dir)) {}
  std::string ProgramDir() override { return dir_; }
  std::string ReadSetting(const std::string& key, const std::string& fallback) override {
    return key == "Play SFX" ? (effectsOn ? "1" : "0") : fallback;
  }
  void WriteSetting(const std::string&, const std::string&) override {}
  bool effectsOn = false;

 private:
  std::string dir_;
};

EndWindow* ShownEndWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = dynamic_cast<EndWindow*>(widget); window != nullptr && window->isVisible()) return window;
  }
  return nullptr;
}

class CompletionEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process that plays the screen finds the folder in the
    // environment it inherits.
    if (const char* given = std::getenv(kDirVariable)) {
      dir_ = given;
    } else {
      dir_ = fs::temp_directory_path() / ("orch-completion-end-" + std::to_string(getpid()));
      setenv(kDirVariable, dir_.c_str(), 1);
    }
    fs::create_directories(dir_ / "sound");
    WriteToneWav((dir_ / "sound" / "end.wav").string(), kEndSoundSeconds, 440, 12000);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    unsetenv(kDirVariable);
  }

  static constexpr const char* kDirVariable = "ORCH_COMPLETION_END_DIR";

  fs::path dir_;
  std::string out() const { return (dir_ / "output.raw").string(); }
};

// In the child: the screen comes up, silent, and a click on its background
// follows, its sound on the disk driver. The window must be gone at once,
// well before the program ends.
[[noreturn]] void RunScreenAndClick(const std::string& dir, const std::string& out) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  OpenAudio();
  if (!AudioIsOpen()) std::_Exit(3);
  static TestDesktop desktop(dir);
  SetHost(&desktop);
  QTimer::singleShot(kClickMs, [] {
    EndWindow* window = ShownEndWindow();
    if (window == nullptr) std::_Exit(4);
    desktop.effectsOn = true;
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(3, 3));
    QTimer::singleShot(100, [] {
      if (ShownEndWindow() != nullptr) std::_Exit(5);  // still on the screen
    });
  });
  RunCompletionScreen();
}

TEST_F(CompletionEndTest, AClickClosesTheWindowAtOnceAndTheEndSoundIsHeardOut) {
  EXPECT_EXIT(RunScreenAndClick(dir_.string(), out()), ::testing::ExitedWithCode(0), "");

  Recording r = ReadRecording(out(), 44100, 2);
  auto bursts = r.Bursts();
  ASSERT_EQ(bursts.size(), 1u) << "the click's sound was cut off as it began";
  EXPECT_GT(bursts[0].second - bursts[0].first, kEndSoundSeconds - 0.1) << "the click's sound was cut short";
  // The program waited for the sound and no longer.
  EXPECT_LT(r.Seconds(), bursts[0].second + 0.5);
}

}  // namespace
}  // namespace orch::test
