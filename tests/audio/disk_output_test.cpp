// Sound that really comes out: SDL's disk driver writes what the mixer
// plays to a file, and the tests look at the samples.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "audio/audible_host.h"
#include "audio/audio_fixtures.h"
#include "audio/audio_out.h"
#include "audio/sound.h"
#include "flow/level_flow.h"
#include "game/failure.h"
#include "game/world_state.h"
#include "support/harness.h"

namespace orch::test {
namespace {

class DiskOutputTest : public ::testing::Test {
 protected:
  std::string Sound(const std::string& name) const { return h.programDir() + "/sound/" + name; }
  std::string Midi(const std::string& name) const { return h.programDir() + "/midi/" + name; }

  // Members are built in declaration order, so the harness and its fake exist before AudibleHost
  // installs itself. AudibleHost is also destroyed first, putting the fake back while the harness
  // still lives.
  Harness h;  // the program directory and the fake host
  AudibleHost audible{h.fake()};
  const std::string out = h.programDir() + "/output.raw";
};

TEST_F(DiskOutputTest, EffectsSoundOnlyWhileTheSwitchIsOn) {
  WriteToneWav(Sound("click.wav"), 0.3, 440, 12000);
  struct Case {
    const char* stored;  // nullptr: nothing stored
    bool sounds;
  };
  // An absent setting counts as on, and both 0 and False switch effects off. Each case opens a
  // fresh device so the recordings stay apart.
  for (const Case& c : {Case{nullptr, true}, Case{"1", true}, Case{"0", false}, Case{"False", false}}) {
    h.fake().settings.clear();
    if (c.stored != nullptr) h.fake().settings["Play SFX"] = c.stored;
    DiskAudio disk(out);
    ASSERT_TRUE(disk.open()) << "the disk audio driver did not open";
    PlaySound("\\sound\\click.wav");
    DiskAudio::Let(0.5);
    Recording r = disk.Finish();
    // This length check keeps an empty recording from passing the off cases with an empty burst
    // list.
    ASSERT_GT(r.Seconds(), 0.2) << "the device wrote nothing";
    EXPECT_EQ(!r.Bursts().empty(), c.sounds) << (c.stored ? c.stored : "absent");
    if (!c.sounds) {
      EXPECT_EQ(r.Peak(), 0);
    }
  }
}

TEST_F(DiskOutputTest, ANewEffectCutsOffTheOneStillSounding) {
  DiskAudio disk(out);
  ASSERT_TRUE(disk.open()) << "the disk audio driver did not open";
  WriteToneWav(Sound("long.wav"), 1.5, 300, 8000);
  WriteToneWav(Sound("short.wav"), 0.1, 900, 8000);
  PlaySound("\\sound\\long.wav");
  DiskAudio::Let(0.3);
  PlaySound("\\sound\\short.wav");
  DiskAudio::Let(2.0);
  Recording r = disk.Finish();
  auto bursts = r.Bursts();
  // Bursts merge across gaps of up to 0.25 s, so the long tone and its replacement form one burst.
  // Its length tells a cut-off apart from the full 1.5 s tone.
  ASSERT_EQ(bursts.size(), 1u);
  double length = bursts[0].second - bursts[0].first;
  EXPECT_GT(length, 0.09);  // at least the short one (a busy machine renders late)
  EXPECT_LT(length, 0.9) << "the long effect went on under the short one";
}

TEST_F(DiskOutputTest, AMissingOrBrokenEffectFilePlaysTheDefaultSound) {
  struct Case {
    bool shipDefault;
    bool brokenFile;
  };
  for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    std::filesystem::remove(Sound("default.wav"));
    std::filesystem::remove(Sound("gone.wav"));
    if (c.shipDefault) WriteToneWav(Sound("default.wav"), 0.2, 600, 9000);
    if (c.brokenFile) WriteFile(Sound("gone.wav"), "RIFF, but nothing a wave needs");
    DiskAudio disk(out);
    ASSERT_TRUE(disk.open()) << "the disk audio driver did not open";
    PlaySound("\\sound\\gone.wav");
    DiskAudio::Let(0.5);
    Recording r = disk.Finish();
    // Exactly one burst is expected even when no default.wav exists, so a sound still plays when
    // the shipped default is gone.
    EXPECT_EQ(r.Bursts().size(), 1u) << "shipped default " << c.shipDefault << ", broken " << c.brokenFile;
  }
}

TEST_F(DiskOutputTest, AnEffectFileChangedOnDiskIsPlayedAsItIsNow) {
  DiskAudio disk(out);
  ASSERT_TRUE(disk.open()) << "the disk audio driver did not open";
  WriteToneWav(Sound("info.wav"), 0.2, 500, 9000);
  PlaySound("\\sound\\info.wav");
  // Waiting 0.7 s lets the first 0.2 s play finish and leaves more than the 0.25 s gap, so the two
  // plays form separate bursts.
  DiskAudio::Let(0.7);
  WriteToneWav(Sound("info.wav"), 0.2, 500, 1000);  // the same length, quieter
  PlaySound("\\sound\\info.wav");
  DiskAudio::Let(0.4);
  Recording r = disk.Finish();
  auto bursts = r.Bursts(200);
  ASSERT_EQ(bursts.size(), 2u);
  // The tone was written at amplitude 9000 and then 1000, so a single burst above 3000 shows that
  // the second play read the rewritten, quieter file.
  EXPECT_EQ(r.Bursts(3000).size(), 1u) << "the second play used the old file";
}

TEST_F(DiskOutputTest, APieceOfMusicPlaysOnceUnlessPlayMidiIsCleared) {
  WriteNoteMidi(Midi("song.mid"), 0.3, 1.0);
  struct Case {
    const char* stored;
    size_t bursts;
  };
  // An unrecognised value is not treated as off; only "0" silences the music.
  for (const Case& c : {Case{nullptr, 1}, Case{"0", 0}, Case{"garbage", 1}}) {
    h.fake().settings.clear();
    if (c.stored != nullptr) h.fake().settings["PlayMidi"] = c.stored;
    DiskAudio disk(out);
    ASSERT_TRUE(disk.open()) << "the disk audio driver did not open";
    AudioMusicCommand("stop");
    AudioMusicCommand("close");
    AudioSetMusicFile(Midi("song.mid"));
    AudioMusicCommand("open");
    AudioMusicCommand("play");
    // The 1.0 s piece ends in a 0.7 s rest, longer than the burst gap, so a loop would show as a
    // second burst.
    DiskAudio::Let(2.5);  // long enough for a repeat to show
    Recording r = disk.Finish();
    EXPECT_EQ(r.Bursts().size(), c.bursts) << (c.stored ? c.stored : "absent");
    if (c.bursts == 0) {
      EXPECT_EQ(r.Peak(), 0);
    }
  }
}

TEST_F(DiskOutputTest, AMissingOrBrokenPieceLeavesTheMusicSilent) {
  DiskAudio disk(out);
  ASSERT_TRUE(disk.open()) << "the disk audio driver did not open";
  // A track that claims 256 bytes and breaks off after its first one.
  static const char kCutShort[] = "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\1\0\x90";
  // sizeof counts the literal's terminating null, which is subtracted so that only the header and
  // the cut-off track are written.
  WriteFile(Midi("broken.mid"), std::string(kCutShort, sizeof kCutShort - 1));
  WriteFile(Midi("noise.mid"), "this is no music at all");
  for (const char* name : {"absent.mid", "broken.mid", "noise.mid"}) {
    AudioSetMusicFile(Midi(name));
    AudioMusicCommand("open");
    AudioMusicCommand("play");
    // Each bad name goes through the full open, play, stop and close cycle while the device
    // records, so any sound from it would show.
    AudioMusicCommand("stop");
    AudioMusicCommand("close");
  }
  DiskAudio::Let(0.5);
  Recording r = disk.Finish();
  EXPECT_TRUE(r.Bursts().empty());
}

// A level start in the game plays its music; a death reloads the level and
// the piece, which had ended, starts again from its beginning.
TEST_F(DiskOutputTest, ALevelStartPlaysItsMusicAndADeathStartsItAgain) {
  DiskAudio disk(out);
  ASSERT_TRUE(disk.open()) << "the disk audio driver did not open";
  h.fake().settings["Play SFX"] = "0";  // only the music in the samples
  WriteNoteMidi(Midi("song.mid"), 0.3, 1.0);
  LevelBuilder level;
  level.Tile(3, 3, 5);
  h.WriteLevel(1, level);
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  DiskAudio::Let(1.5);
  // The piece ended at 1.0 s, so the wait leaves silence before the death reload restarts it,
  // giving two separate bursts.
  KillPlayer(2);
  DiskAudio::Let(1.5);
  Recording r = disk.Finish();
  EXPECT_EQ(r.Bursts().size(), 2u);
}

TEST_F(DiskOutputTest, EscapeStopsTheMusic) {
  DiskAudio disk(out);
  ASSERT_TRUE(disk.open()) << "the disk audio driver did not open";
  h.fake().settings["Play SFX"] = "0";
  // A 4 s note is still sounding at Escape, so the burst length shows whether Escape cut it off.
  WriteNoteMidi(Midi("song.mid"), 4.0, 4.0);
  LevelBuilder level;
  level.Tile(3, 3, 5);
  h.WriteLevel(1, level);
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  DiskAudio::Let(0.5);
  EXPECT_EQ(h.Pass(kEscape), Outcome::kBackToLauncher);
  DiskAudio::Let(1.5);
  Recording r = disk.Finish();
  auto bursts = r.Bursts();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_LT(bursts[0].second - bursts[0].first, 2.5) << "the music went on after the game ended";
}

// With no audio device at all the game runs as before, silently.
TEST(NoDeviceTest, AGameWithoutAudioRunsSilently) {
  Harness h;
  AudibleHost audible(h.fake());
  // The variable is set before OpenAudio, which reads it when opening the device.
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  OpenAudio();
  EXPECT_FALSE(AudioIsOpen());
  WriteNoteMidi(h.programDir() + "/midi/song.mid", 0.3, 1.0);
  h.WriteLevel(1, LevelBuilder().Map({"P1"}));
  ASSERT_EQ(h.Start(), Outcome::kGoesOn);
  EXPECT_EQ(h.Pass(kRight), Outcome::kGoesOn);  // the item's click
  EXPECT_EQ(h.Pass(kEscape), Outcome::kBackToLauncher);
  // Without a device the effects are still asked of the host in order: the level start, the item,
  // then Escape.
  EXPECT_EQ(h.fake().EffectPieces(),
            (std::vector<std::string>{"\\sound\\end.wav", "\\sound\\click.wav", "\\sound\\warning.wav"}));
  EXPECT_EQ(h.fake().musicLog.back(), "close");
  CloseAudio();
}

}  // namespace
}  // namespace orch::test
