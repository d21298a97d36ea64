#include "game/tiles.h"

#include <array>
#include <cstddef>

namespace orch {
namespace {

using PE = PlayerEffect;

constexpr TileRole Scenery{PE::Blocked, 0, true, false, 0, false};

constexpr std::array<TileRole, TILE_CODE_COUNT> MakeTable() {
  std::array<TileRole, TILE_CODE_COUNT> t{};
  for (int c = 0; c < TILE_CODE_COUNT; ++c) t[c] = Scenery;
  auto anim = [&t](int from, int to) {
    t[from].animated = true;
    t[from].animateTo = static_cast<int16_t>(to);
  };
  t[0].player = PE::Move;
  t[1] = TileRole{PE::Blocked, 0, false, true, 0, false};
  t[2] = TileRole{PE::Water, 0, false, true, 0, false};
  for (int c = 3; c <= 7; ++c) {  // animated floor; 5 also marks the player's start
    t[c].player = PE::Move;
    anim(c, c == 7 ? 3 : c + 1);
  }
  for (int c = 8; c <= 12; ++c) {  // exit
    t[c].player = PE::Exit;
    anim(c, c == 12 ? 8 : c + 1);
  }
  // Items and their four vanishing frames, which end in floor.
  struct Item { int code; PE effect; int points; };
  constexpr Item items[] = {{13, PE::Item, 5},        {18, PE::Item, 10}, {23, PE::Item, 20},
                            {28, PE::Item, 25},       {33, PE::EnergyItem, 50},
                            {38, PE::Brake, 0},       {43, PE::Speed, 5}};
  for (const Item& it : items) {
    t[it.code].player = it.effect;
    t[it.code].points = static_cast<int16_t>(it.points);
    for (int c = it.code + 1; c <= it.code + 4; ++c) anim(c, c == it.code + 4 ? 0 : c + 1);
  }
  t[48] = TileRole{PE::Blocked, 0, false, false, 0, false};  // closed door
  for (int c = 49; c <= 56; ++c) {                          // opening door
    t[c].droneOpen = false;
    anim(c, c + 1);
  }
  t[57].player = PE::Move;  // open door, last frame
  anim(57, 0);
  t[58].player = PE::Key;
  for (int c = 59; c <= 66; ++c) anim(c, c + 1);  // crusher starting up
  t[67].player = PE::Crusher;
  anim(67, 68);
  for (int c = 68; c <= 76; ++c) {  // crusher closed
    t[c].player = PE::Crusher;
    t[c].droneOpen = false;
    anim(c, c + 1);
  }
  t[77].player = PE::Move;  // crusher open
  t[77].droneOpen = false;
  anim(77, 68);
  // 78..80: drone start cells, blocked to the player, open to drones.
  return t;
}

constexpr std::array<TileRole, TILE_CODE_COUNT> kTable = MakeTable();

}  // namespace

const TileRole& RoleOf(int16_t code) {
  if (code < 0 || code >= TILE_CODE_COUNT) return Scenery;
  return kTable[static_cast<size_t>(code)];
}

}  // namespace orch
