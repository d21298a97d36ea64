// The solution recorder: what it writes down while a level is played, and
// that what it wrote replays to the same exit.
#include <gtest/gtest.h>

#include "game/world_state.h"
#include "levels/level_file.h"
#include "levels/recording_platform.h"
#include "levels/replay.h"
#include "loop/one_level_game.h"
#include "support/harness.h"

namespace orch::levels::test {
namespace {

using orch::test::Harness;
using orch::test::LevelBuilder;
using orch::test::Outcome;

// Plays the keys on level 1 of a two-level folder with the recorder between
// the game and the fake platform.
struct Recording {
  // Level 2 is a one-cell map so that leaving level 1 has a level to go to; SetHost puts the
  // recorder between the game and the harness's fake platform.
  explicit Recording(const LevelBuilder& level) : recorder(h.fake(), 1) {
    h.WriteLevel(1, level);
    h.WriteLevel(2, LevelBuilder().Map({"P"}));
    // Counts each finished recording, so a test can check it fires once.
    recorder.onFinished = [this](const Solution&) { ++finishedCalls; };
    SetHost(&recorder);
  }
  // Gives the game back the fake platform, so no later code reaches the recorder once it is
  // destroyed.
  ~Recording() { SetHost(&h.fake()); }

  Harness h;
  RecordingPlatform recorder;
  int finishedCalls = 0;
};

TEST(Recorder, WritesTheSeedAndTheArrowKeysOfEveryPassUntilTheLevelIsLeft) {
  LevelBuilder level;
  level.Map({"#########", "#P...~.X#", "#########"});
  Recording r(level);
  ASSERT_EQ(r.h.Start(1), Outcome::kGoesOn);
  // Tab is held with Right on the second pass and Up on the third.
  const orch::test::KeySet played[] = {orch::test::kNoKeys, orch::test::kRight | orch::test::kTab,
                                       orch::test::kRight | orch::test::kUp, orch::test::kRight,
                                       orch::test::kRight, orch::test::kRight, orch::test::kRight,
                                       orch::test::kRight};
  for (auto keys : played) r.h.Pass(keys);
  ASSERT_EQ(World().LevelNumber, 2);
  r.h.Pass();  // the top of the next pass sees the level left
  ASSERT_TRUE(r.recorder.finished());
  EXPECT_EQ(r.finishedCalls, 1);
  // Only arrow keys are written: the Tab of the second pass leaves no trace, while Up with Right
  // is kept.
  const std::vector<uint8_t> expected = {0, kKeyRight, kKeyRight | kKeyUp, kKeyRight, kKeyRight, kKeyRight,
                                         kKeyRight, kKeyRight};
  EXPECT_EQ(r.recorder.solution().passes, expected);

  // The recording replays to the exit.
  ReplaySet set({{1, ParseLevelFile(level.Bytes())}, {2, ParseLevelFile(LevelBuilder().Map({"P"}).Bytes())}});
  // The recorded passes replayed against the same two levels must leave level 1 and reach level 2.
  ReplayResult replay = orch::levels::Replay(set, 1, r.recorder.solution());
  EXPECT_TRUE(replay.finished) << replay.failure;
  EXPECT_EQ(replay.reachedLevel, 2);
}

TEST(Recorder, ADeathSpoilsTheRecording) {
  LevelBuilder level;
  level.Map({"###", "#V#", "#P#", "#.#", "#X#", "###"});  // the patroller steps onto the player at once
  Recording r(level);
  int deaths = 0;
  r.recorder.onDeath = [&] { ++deaths; };
  ASSERT_EQ(r.h.Start(1), Outcome::kGoesOn);
  r.h.Pass();
  // One pass is enough for the death to register.
  ASSERT_TRUE(r.recorder.died());
  // Walking down onto the exit afterwards neither calls onDeath again nor finishes the recording.
  r.h.Passes(4, orch::test::kDown);
  r.h.Pass();
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(r.recorder.finished());
  EXPECT_EQ(r.finishedCalls, 0);
}

TEST(Recorder, RecordsALevelFilePlayedOnItsOwn) {
  Harness h;
  // A level file outside the level folders, with a blank in its name, played on its own.
  const std::string file = h.programDir() + "/draft/my level.Orl";
  LevelBuilder level;
  level.Map({"#######", "#P..X.#", "#######"});
  level.Write(file);
  RecordingPlatform recorder(h.fake(), 1);
  int finishedCalls = 0;
  recorder.onFinished = [&](const Solution&) { ++finishedCalls; };
  SetHost(&recorder);
  h.fake().keyScript = {orch::test::kNoKeys, orch::test::kRight, orch::test::kRight | orch::test::kTab,
                        orch::test::kRight};
  // Escape is pressed once the scripted keys run out.
  h.fake().escapeWhenScriptEnds = true;
  OneLevelGameEnd end = PlayOneLevelGame(file, "", 16);
  // The recorder is told the game ended before the host is put back and the recording read.
  recorder.GameEnded();
  SetHost(&h.fake());
  EXPECT_EQ(end.status, kOneLevelReached) << end.message;
  ASSERT_TRUE(recorder.finished());
  EXPECT_EQ(finishedCalls, 1);
  // The Tab pressed with Right is again left out.
  const std::vector<uint8_t> expected = {0, kKeyRight, kKeyRight, kKeyRight};
  EXPECT_EQ(recorder.solution().passes, expected);
  ReplaySet set({{1, ParseLevelFile(level.Bytes())}});
  ReplayResult replay = orch::levels::Replay(set, 1, recorder.solution());
  EXPECT_TRUE(replay.finished) << replay.failure;
}

TEST(Recorder, ALevelFileLeftByEscapeRecordsNothing) {
  Harness h;
  const std::string file = h.programDir() + "/draft/my level.Orl";
  LevelBuilder().Map({"#######", "#P..X.#", "#######"}).Write(file);
  RecordingPlatform recorder(h.fake(), 1);
  SetHost(&recorder);
  // Two passes right leave the player at column 3, one short of the exit at column 4.
  h.fake().keyScript = {orch::test::kRight, orch::test::kRight};
  h.fake().escapeWhenScriptEnds = true;
  OneLevelGameEnd end = PlayOneLevelGame(file, "", 16);
  recorder.GameEnded();
  SetHost(&h.fake());
  EXPECT_EQ(end.status, kOneLevelAbandoned);
  // Leaving by Escape ends the game as abandoned and leaves the recording unfinished.
  EXPECT_FALSE(recorder.finished());
}

}  // namespace
}  // namespace orch::levels::test
