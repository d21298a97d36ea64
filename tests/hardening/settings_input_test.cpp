// Stored settings the launcher's controls cannot show, as the launcher and
// the game read them: the control shows its default, the sound switch fails
// the effect, and a game started from the values shown ends as it must.
#include <gtest/gtest.h>

#include <string>

#include "audio/music_switch.h"
#include "audio/sound.h"
#include "bad_input.h"
#include "frontend/launcher_actions.h"
#include "frontend/launcher_settings.h"
#include "game/failure.h"
#include "game/settings.h"
#include "loop/main_loop.h"
#include "support/level_builder.h"

namespace orch::test {
namespace {

constexpr const char* kSixteen = "16 BPP (65,536 colours)";

enum class Effects { Play, Silent, Fail };
enum class Game { EndsByEscape, Completion, StartFails };

struct SettingRow {
  const char* name;
  const char* key;
  std::string stored;
  const char* shown;  // the control's value; a box shows "1" or "0"; nullptr: the stored text
  Effects effects;    // PlaySound with these settings
  Game game;          // a new game started from the values the launcher shows
};

const SettingRow kSettingRows[] = {
    {"SfxEmpty", kSettingPlaySfx, "", "1", Effects::Fail, Game::StartFails},
    {"SfxGarbage", kSettingPlaySfx, Garbage(32), "1", Effects::Fail, Game::StartFails},
    {"SfxCrLf", kSettingPlaySfx, "0\r\n", "1", Effects::Fail, Game::StartFails},
    {"SfxTwentyDigits", kSettingPlaySfx, "99999999999999999999", "1", Effects::Play, Game::EndsByEscape},
    {"SfxBeyondADouble", kSettingPlaySfx, "1E999", "1", Effects::Play, Game::EndsByEscape},
    {"SfxNegativeZero", kSettingPlaySfx, "-0", "0", Effects::Silent, Game::EndsByEscape},
    {"SfxWordWithBlanks", kSettingPlaySfx, " fAlSe\t", "0", Effects::Silent, Game::EndsByEscape},
    {"MidiGarbage", kSettingPlayMidi, Garbage(32), "1", Effects::Play, Game::EndsByEscape},
    {"MidiCrLf", kSettingPlayMidi, "0\r\n", "1", Effects::Play, Game::EndsByEscape},
    {"DepthGarbage", kSettingColourDepth, Garbage(32), kSixteen, Effects::Play, Game::EndsByEscape},
    {"DepthCrLf", kSettingColourDepth, "8 BPP (256 colours)\r\n", kSixteen, Effects::Play, Game::EndsByEscape},
    {"DepthOtherCase", kSettingColourDepth, "8 bpp (256 colours)", kSixteen, Effects::Play, Game::EndsByEscape},
    {"DepthTwentyDigits", kSettingColourDepth, "99999999999999999999", kSixteen, Effects::Play, Game::EndsByEscape},
    // The level folder is any text and the game takes it whole; a folder
    // without level 1 ends the game at once.
    {"FolderGarbage", kSettingFullGamePath, Garbage(32), nullptr, Effects::Play, Game::Completion},
    {"FolderClimbsOut", kSettingFullGamePath, "../../levels", nullptr, Effects::Play, Game::Completion},
};

class SettingValueTest : public BadInput, public ::testing::WithParamInterface<SettingRow> {};

std::string Shown(const std::string& key) {
  if (key == kSettingPlaySfx || key == kSettingPlayMidi) return ShownSwitch(key) ? "1" : "0";
  if (key == kSettingColourDepth) return ShownColourEntry();
  return ShownLevelFolder();
}

TEST_P(SettingValueTest, ShowsTheDefaultAndTheGameReadsItAsDocumented) {
  const SettingRow& row = GetParam();
  h.WriteLevel(1, LevelBuilder().Map({"P"}));
  h.fake().settings[row.key] = row.stored;
  Seal();

  EXPECT_EQ(Shown(row.key), row.shown ? std::string(row.shown) : row.stored);
  EXPECT_EQ(MusicWanted(), ShownSwitch(kSettingPlayMidi));  // the music follows the box as shown
  EXPECT_EQ(ReadSetting(row.key, "default"), row.stored);   // the game itself sees the raw text

  if (row.effects == Effects::Fail) {
    EXPECT_THROW(PlaySound("\\sound\\menu.wav"), GameFailure);
  } else {
    PlaySound("\\sound\\menu.wav");
  }
  EXPECT_EQ(h.fake().effects.size(), row.effects == Effects::Play ? 1u : 0u);

  // Start as the launcher does, from what its controls show; Escape ends it.
  ASSERT_TRUE(PrepareNewGame(ShownColourEntry(), ShownLevelFolder(), "Tester"));
  EXPECT_EQ(w.ColourDepth, 16);
  h.fake().escapeWhenScriptEnds = true;
  Game game = Game::EndsByEscape;
  try {
    StartGame();
  } catch (const ProgramEnded& end) {
    EXPECT_TRUE(end.completion);
    game = Game::Completion;
  } catch (const GameFailure&) {
    game = Game::StartFails;
  }
  EXPECT_EQ(game, row.game);
  EXPECT_FALSE(w.GameWindowLoaded);
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingValueTest, ::testing::ValuesIn(kSettingRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orch::test
