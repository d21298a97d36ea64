#pragma once
// The tilesets: one row of 16 x 16 tiles, the tile of code n at x = 16 n.
// Codes 0..80 carry the game's meanings; a few scenery tiles follow them.
#include "canvas.h"

namespace orch::assets {

constexpr int kTile = 16;
constexpr int kMeaningfulTiles = 81;
constexpr int kSceneryTiles = 4;  // 81 tree, 82 rock, 83 fence, 84 berry bush
constexpr int kTilesetTiles = kMeaningfulTiles + kSceneryTiles;

// The colours and textures that give a tileset its look.
struct Theme {
  bool flagstones = false;  // false: grass underfoot
  Rgb ground, groundDark, groundLight;
  Rgb brick, brickLight, mortar;
  Rgb water, waterDeep, waterLight;
  Rgb petal, petalCentre;
  Rgb portal, portalCore, portalRim;
  Rgb wood, woodDark, doorFrame;
  Rgb metal, metalDark, metalLight;
  Rgb foliage, foliageDark;
};

Theme GardenTheme();
Theme DuskTheme();

// The whole tileset for a theme.
Canvas MakeTileset(const Theme& theme);

// Single tiles; `frame` counts from 0 within a tile's animation.
Canvas GroundTile(const Theme& t, int salt);
Canvas WallTile(const Theme& t);
Canvas WaterTile(const Theme& t);
Canvas FlowerFloorTile(const Theme& t, int frame);  // 5 frames, looping
Canvas ExitTile(const Theme& t, int frame);         // 5 frames, looping
// Item 0..6 (5, 10, 20, 25, 50 points, brake, speed); stage 0 whole,
// 1..4 vanishing.
Canvas ItemTile(const Theme& t, int item, int stage);
Canvas KeyTile(const Theme& t);
// Stage 0 closed, 1..8 opening, 9 open.
Canvas DoorTile(const Theme& t, int stage);
// Start-up frames 0..8, then the working cycle 0..9 (9 open).
Canvas CrusherStartTile(const Theme& t, int frame);
Canvas CrusherTile(const Theme& t, int frame);
// Start cell of drone 0, 1 or 2.
Canvas DronePadTile(const Theme& t, int drone);
Canvas SceneryTile(const Theme& t, int which);

// A figure on black (transparent) drawn over a tile.
void Overlay(Canvas& tile, const Canvas& figure);
// Nearest-neighbour scaling of a 16 x 16 figure about its centre.
Canvas ScaleFigure(const Canvas& figure, double scale);
// True when (x, y) lies inside the polygon given as x0, y0, x1, y1, ...
bool InPolygon(double x, double y, std::initializer_list<double> points);

}  // namespace orch::assets
