#pragma once
// The role of every TileMap code: what the player's step onto it does,
// whether a drone may enter it, and how the per-pass animation changes it.
// Codes without a row of their own (negative, or above 80) are scenery.
#include <cstdint>

namespace orch {

enum class PlayerEffect : uint8_t {
  Move,        // floor, animated floor, open door's last frame, open crusher
  Water,       // move; energy -1; drowning at 0
  Exit,        // the level ends and the next one starts
  Item,        // click; move; score; bump
  EnergyItem,  // energy +25 first; then as an item worth 50
  Brake,       // click; move; speed boost off; bump
  Speed,       // click; move; 5 points; speed boost on; bump
  Key,         // move; the cell becomes 0; matching doors open
  Crusher,     // no move; energy -1; crushed at 0
  Blocked,     // nothing: the player stays
};

struct TileRole {
  PlayerEffect player = PlayerEffect::Blocked;
  int16_t points = 0;        // points of an item
  bool droneOpen = true;     // a drone may step onto the cell
  bool droneStop = false;    // a patroller between two of these stops (wall, water)
  int16_t animateTo = 0;     // the code after one pass of animation
  bool animated = false;     // animateTo applies
};

constexpr int16_t TILE_FLOOR = 0;
constexpr int16_t TILE_WALL = 1;
constexpr int16_t TILE_WATER = 2;
constexpr int16_t TILE_PLAYER_START = 5;
constexpr int16_t TILE_CLOSED_DOOR = 48;
constexpr int16_t TILE_OPENING_DOOR = 49;
constexpr int16_t TILE_KEY = 58;
constexpr int16_t TILE_DRONE0_START = 78;
constexpr int16_t TILE_DRONE1_START = 79;
constexpr int16_t TILE_DRONE2_START = 80;
constexpr int16_t TILE_CODE_COUNT = 81;  // codes 0..80 carry a meaning

const TileRole& RoleOf(int16_t code);

}  // namespace orch
