#pragma once
// Everything game logic needs from the world outside it reaches it through
// this one interface. The program installs its desktop implementation (SDL
// and Qt); tests install a fake that scripts keys, sets the clock and records
// what the game asked for. Game logic never includes SDL or Qt.
#include <cstdint>
#include <string>

#include "game/surface.h"

namespace orch {

// Demo is F1: it starts and stops the demonstration of the level.
enum class Key { Left, Up, Right, Down, Escape, Tab, Demo };
enum class BoxIcon { Information, Critical };

class Platform {
 public:
  virtual ~Platform() = default;

  // Time of day in seconds since local midnight, with its fraction. It falls
  // back to near 0 when midnight passes; callers that wait must allow for it.
  virtual double TimeOfDay() = 0;

  // Seeds the program's one uniform random source. The game seeds it from the
  // time of day when a game starts and when the completion screen loads; a
  // given seed always gives the same sequence of draws.
  virtual void SeedRandom(uint32_t seed) = 0;

  // The next draw of the random source, uniform in [0, 1).
  virtual double Random() = 0;

  // Whether the key is held down at the moment of the call, or was pressed
  // since the pass last read its keys (see KeysRead): a tap that went down
  // and up again between two passes reads as held for that one pass. There is
  // no edge detection: a key held over several passes reads as held on every
  // pass.
  virtual bool KeyHeld(Key key) = 0;

  // The pass has read its keys: taps that came before now have acted and
  // are forgotten, keys still down go on reading as held. A platform whose
  // keys are set pass by pass has no taps to forget.
  virtual void KeysRead() {}

  // Paces the passes of the game at percent (50 to 100) of 60 a second from
  // the next pass on; 100 is the game's own speed. Waits in seconds (the
  // clock, Pause) are not affected. A platform whose passes are not paced
  // by time ignores it.
  virtual void SetPassRate(int percent) { (void)percent; }

  // Today's date in the local calendar as "YYYY-MM-DD".
  virtual std::string Today() = 0;

  // Lets the window system handle every pending event (keys, clicks, repaints,
  // the close of a window) and returns. Event handlers that run here may
  // change the world state between two steps of a pass.
  virtual void Yield() = 0;

  // Shows a modal message box with one OK button and returns when the player
  // has dismissed it. Nothing else in the game advances meanwhile, although
  // the box itself keeps the window system alive.
  virtual void MessageBox(const std::string& title, const std::string& text, BoxIcon icon) = 0;

  // Starts the wave file at fullPath at once, cutting off any effect still
  // sounding; returns at once. A missing file plays the shipped default sound.
  // The "Play SFX" switch is judged by the caller (PlaySound), not here.
  virtual void PlayEffect(const std::string& fullPath) = 0;

  // The music control of the game window, modelled on a media control: the
  // file name of the next "open", and the commands "stop", "close", "open"
  // and "play". Commands return at once; "play" plays once, in the
  // background. A missing or broken file leaves the music silent.
  virtual void SetMusicFile(const std::string& fullPath) = 0;
  virtual void MusicCommand(const std::string& command) = 0;

  // The persistent per-user settings, application "Orchardia", section
  // "Front-End". ReadSetting returns the stored text, or fallback when the key
  // is absent, and never writes. WriteSetting creates or replaces the key.
  virtual std::string ReadSetting(const std::string& key, const std::string& fallback) = 0;
  virtual void WriteSetting(const std::string& key, const std::string& value) = 0;

  // The program directory: the folder that holds gfx/, sound/, midi/,
  // scripts/, profiles/ and levels/. No trailing separator.
  virtual std::string ProgramDir() = 0;

  // The folder of the profile files. Beside the data in the program
  // directory, unless the desktop keeps them in the player's own data folder
  // (an installed game). It may not exist yet: the first save makes it.
  virtual std::string ProfileDir() { return ProgramDir() + "/profiles"; }

  // Parks the mouse pointer in the bottom-right corner of the game window
  // (called once at the top of every pass); never moves it outside it.
  virtual void ParkPointer() = 0;

  // Takes the full screen at 640 x 480 with the given bits per pixel (8, 16 or
  // 24) and returns the display device. Throws GameFailure when it cannot.
  virtual DisplayPtr OpenDisplay(int bitsPerPixel) = 0;

  // Shows the completion screen for the final score. It ends the program and
  // does not return to its caller.
  [[noreturn]] virtual void ShowCompletionScreen() = 0;

  // Ends the program, once a sound still playing (the completion screen's
  // click) has been heard out; a quit signal cuts that wait short.
  [[noreturn]] virtual void EndProgram() = 0;
};

// The platform the program runs on. SetHost installs one (the program at
// start, each test for itself); Host() throws GameFailure when none is set.
Platform& Host();
void SetHost(Platform* platform);

}  // namespace orch
