// The two looks and the order of the tiles in a tileset.
#include "tileset.h"

namespace orch::assets {

// Garden look: grass underfoot (flagstones false) and warm, light colours. Every colour field of
// Theme is set, so no tile drawer reads a default-constructed Rgb.
Theme GardenTheme() {
  Theme t;
  t.flagstones = false;
  t.ground = {104, 168, 72};
  t.groundDark = {86, 148, 60};
  t.groundLight = {136, 196, 92};
  t.brick = {184, 120, 80};
  t.brickLight = {214, 160, 112};
  t.mortar = {132, 112, 92};
  t.water = {70, 150, 230};
  t.waterDeep = {30, 90, 190};
  t.waterLight = {200, 235, 255};
  t.petal = {250, 120, 170};
  t.petalCentre = {255, 220, 60};
  t.portal = {250, 170, 40};
  t.portalCore = {255, 250, 200};
  t.portalRim = {150, 140, 130};
  t.wood = {168, 108, 56};
  t.woodDark = {112, 68, 32};
  t.doorFrame = {150, 140, 130};
  t.metal = {160, 168, 176};
  t.metalDark = {84, 88, 96};
  t.metalLight = {220, 226, 232};
  t.foliage = {56, 140, 48};
  t.foliageDark = {30, 96, 34};
  return t;
}

// Dusk look: flagstones underfoot and darker, bluer colours. It sets the same fields as
// GardenTheme, so either can be passed to MakeTileset.
Theme DuskTheme() {
  Theme t;
  t.flagstones = true;
  t.ground = {78, 72, 110};
  t.groundDark = {48, 42, 72};
  t.groundLight = {104, 98, 140};
  t.brick = {70, 84, 120};
  t.brickLight = {104, 120, 160};
  t.mortar = {36, 38, 60};
  t.water = {40, 96, 140};
  t.waterDeep = {18, 44, 86};
  t.waterLight = {170, 200, 230};
  t.petal = {150, 230, 255};
  t.petalCentre = {255, 250, 200};
  t.portal = {200, 60, 220};
  t.portalCore = {255, 200, 255};
  t.portalRim = {96, 100, 130};
  t.wood = {70, 110, 120};
  t.woodDark = {40, 66, 76};
  t.doorFrame = {96, 100, 130};
  t.metal = {140, 144, 170};
  t.metalDark = {60, 62, 84};
  t.metalLight = {200, 206, 230};
  t.foliage = {40, 100, 90};
  t.foliageDark = {22, 64, 62};
  return t;
}

Canvas MakeTileset(const Theme& t) {
  // One row of kTilesetTiles = 85 tiles: 85 × 16 = 1360 pixels wide and 16 high.
  Canvas set(kTile * kTilesetTiles, kTile);
  // The tile of code n is blitted at x = n × kTile. For example, code 58 (the key) lands at x =
  // 928.
  auto put = [&](int code, const Canvas& tile) { set.Blit(tile, code * kTile, 0); };
  put(0, GroundTile(t, 0));
  put(1, WallTile(t));
  put(2, WaterTile(t));
  for (int f = 0; f < 5; ++f) put(3 + f, FlowerFloorTile(t, f));
  for (int f = 0; f < 5; ++f) put(8 + f, ExitTile(t, f));
  // Each item takes five consecutive codes: item i at stage s is code 13 + 5i + s, which fills
  // 13..47. For example, item 2 at stage 3 is code 26.
  for (int item = 0; item < 7; ++item)
    for (int stage = 0; stage < 5; ++stage) put(13 + item * 5 + stage, ItemTile(t, item, stage));
  // Door stages take codes 48..57.
  for (int stage = 0; stage < 10; ++stage) put(48 + stage, DoorTile(t, stage));
  put(58, KeyTile(t));
  // Crusher start-up takes 59..67, the working cycle 68..77 and the drone pads 78..80. Together
  // these end exactly at the 81 meaningful codes.
  for (int f = 0; f < 9; ++f) put(59 + f, CrusherStartTile(t, f));
  for (int f = 0; f < 10; ++f) put(68 + f, CrusherTile(t, f));
  for (int d = 0; d < 3; ++d) put(78 + d, DronePadTile(t, d));
  // Scenery follows the meaningful codes, at 81..84.
  for (int s = 0; s < kSceneryTiles; ++s) put(kMeaningfulTiles + s, SceneryTile(t, s));
  return set;
}

}  // namespace orch::assets
