#pragma once
// The one set of values the whole game shares. It exists once for the run of
// the program (World()); every module reads and writes its fields directly.
// Integers are signed 16-bit unless a width is given; flags hold -1 (true)
// or 0 (false).
#include <array>
#include <cstdint>
#include <string>

#include "game/rect.h"
#include "game/surface.h"

namespace orch {

constexpr int TILE_SIZE = 16;
constexpr int MAP_COLUMNS = 40;
constexpr int MAP_ROWS = 30;
constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int MAX_PIXEL_X = SCREEN_WIDTH - TILE_SIZE;   // 624
constexpr int MAX_PIXEL_Y = SCREEN_HEIGHT - TILE_SIZE;  // 464
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

// How a one-level game has ended so far.
enum class OneLevelEnd { Playing, Left, Unplayable };

// One 40 x 30 layer of the map, addressed (column, row). An address outside
// the map throws GameFailure: nothing ever reads or writes outside it.
class MapLayer {
 public:
  int16_t& operator()(int x, int y);
  int16_t operator()(int x, int y) const;
  static bool Inside(int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; }
  void Fill(int16_t value) { cells_.fill(value); }

 private:
  std::array<int16_t, MAP_COLUMNS * MAP_ROWS> cells_{};
};

// A drone's movement and decision state: 23 signed 16-bit fields in order.
struct DroneState {
  int16_t MoveLeft = 0;
  int16_t MoveRight = 0;
  int16_t MoveUp = 0;
  int16_t MoveDown = 0;
  int16_t FreeLeft = 0;
  int16_t FreeRight = 0;
  int16_t FreeUp = 0;
  int16_t FreeDown = 0;
  int16_t PrevFreeLeft = 0;
  int16_t PrevFreeRight = 0;
  int16_t PrevFreeUp = 0;
  int16_t PrevFreeDown = 0;
  int16_t OptionLeft = 0;
  int16_t OptionRight = 0;
  int16_t OptionUp = 0;
  int16_t OptionDown = 0;
  int16_t Kind = 0;
  int16_t Heading = 0;
  int16_t Boredom = 0;
  int16_t Wandering = 0;
  int16_t AnchorX = 0;
  int16_t AnchorY = 0;
  int16_t StepCount = 0;
};

struct CellPos {
  int16_t column = 0;
  int16_t row = 0;
};

// The level script interpreter's own values, shared by every script and
// never reset until the program ends.
struct ScriptVariables {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t V = 0;
  std::string S;
  std::string T;
  std::string Line;      // the line as read
  std::string Command;   // the command word
  std::string Argument;  // the argument
};

// A demonstration: the level's recorded way through played in place of the
// player's keys. F1 asks for one and a game key ends it; either takes effect
// at the top of the next pass, so the recording starts on a pass as a new
// game's first pass does.
struct DemoState {
  bool Asked = false;     // start one at the top of the next pass
  bool EndAsked = false;  // end it at the top of the next pass
  bool Running = false;   // the recorded keys play; nothing counts for the player
  bool Loaded = false;    // its level is loaded: the next level start ends it
  bool Left = false;      // it has left its level (or died): it ends
  int16_t Level = 0;      // the level it shows
  int16_t SavedScore = 0; // the player's score to give back when it ends
};

// The player's run on the level being played, for the records: how long it
// has taken, how often the player died on it and what it has earned.
struct LevelRun {
  int16_t Level = 0;         // 0 until a game's first level has started
  int32_t Passes = 0;        // passes on the level, deaths included
  int32_t Deaths = 0;
  int16_t StartScore = 0;    // the score when the level was entered
  int16_t RestartScore = 0;  // the score at its last start or restart
  bool Assisted = false;     // played with the game speed below 100 %
  bool DemoSeen = false;     // its demonstration was watched
};

struct WorldState {
  // Map layers.
  MapLayer TileMap;
  MapLayer LinkMap;
  MapLayer ScriptMap;

  // Player.
  int16_t PlayerX = 0;
  int16_t PlayerY = 0;
  Rect PlayerFrameRect;

  // Drones: always three slots.
  std::array<int16_t, 3> DroneX{};
  std::array<int16_t, 3> DroneY{};
  std::array<CellPos, 3> DroneStart{};
  std::array<int16_t, 3> DroneActive{};
  std::array<DroneState, 3> Drones{};
  std::array<Rect, 3> DroneFrameRect{};

  // Counters and status.
  int16_t Score = 0;
  int16_t LevelNumber = 0;
  int16_t Energy = 0;
  std::string StatusMessage;
  int16_t SpeedBoost = 0;
  int32_t LevelStartTime = 0;
  int32_t ElapsedSeconds = 0;

  // Level identity.
  std::string LevelDir;
  // A one-level game (an author trying a level) plays this file as level 1
  // and ends when the level is left; empty for the numbered levels of
  // LevelDir. OneLevelFailure says why the file could not be played.
  std::string LevelFile;
  OneLevelEnd OneLevelOutcome = OneLevelEnd::Playing;
  std::string OneLevelFailure;
  // The folder of the level scripts; empty for the program's own.
  std::string ScriptDir;
  std::string TilesetName;
  std::string FontName;
  std::string MidiName;
  std::string LevelText1;
  std::string LevelText2;

  // Loop control and display settings.
  int16_t GameRunning = 0;
  int16_t RedrawBackground = 0;
  int16_t HudVisible = 0;
  int16_t ColourDepth = 0;
  int32_t HudHiddenPasses = 0;  // passes since the heads-up text was last drawn

  // Profile values, kept for the launcher.
  std::string PlayerName;
  int16_t ProfileLevel = 0;
  int32_t ProfileScore = 0;
  int16_t ProfileEnergy = 0;

  // Display handles: each holds one reference; assigning releases the old one.
  DisplayPtr DisplayDevice;
  SurfacePtr PrimarySurface;
  SurfacePtr BackBuffer;
  SurfacePtr BackgroundSurface;
  SurfacePtr TilesetSurface;
  SurfacePtr PlayerSheet;
  SurfacePtr DroneSheet;
  SurfacePtr FontSurface;

  // The game window frmGame: loaded from RunGame until it is unloaded.
  bool GameWindowLoaded = false;
  // The window system closed the game window during this game, or a
  // one-level game ended: from then until the next game starts, nothing may
  // load a level or draw.
  bool GameWindowClosed = false;

  ScriptVariables Script;

  // The share of the game's speed the passes run at, in percent: 100, or
  // down to 50 as an assist.
  int16_t GameSpeed = 100;
  DemoState Demo;
  LevelRun Run;
  // The profile whose records this game's finished levels go to; empty
  // keeps none.
  std::string RecordsName;
};

// The program's one world state.
WorldState& World();

// Puts every field back to its program-start value (tests start from here).
void ResetWorld();

}  // namespace orch
