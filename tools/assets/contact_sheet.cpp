// Lays the tilesets, sprite sheets and fonts side by side, three times
// enlarged with labels, into <program dir>/contact-sheet.png, so the look of
// the game can be judged at a glance.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "qt_bridge.h"

using namespace orch::assets;

namespace {

// Every 16 x 16 source tile is drawn three times enlarged, as a 48-pixel cell.
constexpr int kZoom = 3;
constexpr int kCell = 16 * kZoom;
constexpr int kMargin = 16;
// Tiles per row; with the margins this sets the sheet's width to 16 * 2 + 27 * 48 = 1328 pixels.
constexpr int kPerRow = 27;

QImage Load(const std::string& dir, const char* name) {
  QImage image(QString::fromStdString(dir + "/gfx/" + name));
  if (image.isNull()) throw std::runtime_error(std::string("cannot read gfx/") + name);
  // Converting to RGB32 gives every picture the same pixel format, so Keyed's test of the low 24
  // bits reads colour alone; a missing or unreadable file throws with its name.
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage Keyed(const QImage& image) {  // black becomes transparent, as in the game
  // Only pure black (0, 0, 0) is cleared; near-black pixels stay opaque.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      if ((out.pixel(x, y) & 0xFFFFFF) == 0) out.setPixel(x, y, 0);
  return out;
}

// Draws the sections from top to bottom: each method paints at the cursor y_ and then moves it
// past what it drew, so the order of the calls is the order on the sheet.
class Sheet {
 public:
  explicit Sheet(QPainter& p) : p_(p) {}
  void Label(const QString& text) {
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(16);
    p_.setFont(f);
    p_.setPen(QColor(235, 235, 240));
    p_.drawText(kMargin, y_ + 18, text);
    y_ += 26;
  }
  void Tiles(const QImage& set) {
    // One row of 16-pixel tiles is assumed; a leftover strip narrower than 16 pixels is not drawn.
    int count = set.width() / 16;
    QFont f("DejaVu Sans");
    f.setPixelSize(10);
    for (int n = 0; n < count; ++n) {
      int col = n % kPerRow, row = n / kPerRow;
      // Each row is a cell plus a 14-pixel strip that holds the tile code under it.
      int x = kMargin + col * kCell, y = y_ + row * (kCell + 14);
      p_.drawImage(QRect(x, y, kCell, kCell), set, QRect(16 * n, 0, 16, 16));
      p_.setFont(f);
      p_.setPen(QColor(180, 180, 190));
      p_.drawText(QRect(x, y + kCell, kCell, 14), Qt::AlignCenter, QString::number(n));
    }
    // Rounds the row count up: 100 tiles give 4 rows, so y_ moves by 4 * 62 + 8 = 256.
    y_ += ((count + kPerRow - 1) / kPerRow) * (kCell + 14) + 8;
  }
  // The picture enlarged, once on black and once over a tile, as in play.
  void Sprites(const QImage& sheet, const QImage& floor) {
    QImage keyed = Keyed(sheet);
    int w = sheet.width() * kZoom, h = sheet.height() * kZoom;
    p_.fillRect(kMargin, y_, w, h, Qt::black);
    p_.drawImage(QRect(kMargin, y_, w, h), keyed);
    // The second copy sits 24 pixels right of the first, over the floor tile repeated in each
    // 16-pixel cell of the sheet.
    int x2 = kMargin + w + 24;
    for (int ty = 0; ty < sheet.height(); ty += 16)
      for (int tx = 0; tx < sheet.width(); tx += 16) p_.drawImage(QRect(x2 + tx * kZoom, y_ + ty * kZoom, kCell, kCell), floor);
    p_.drawImage(QRect(x2, y_, w, h), keyed);
    y_ += h + 12;
  }
  void Font(const QImage& font, const QImage& tiles) {
    QImage keyed = Keyed(font);
    // The 40 glyph cells are shown as two rows of 20, each 320 source pixels wide.
    for (int half = 0; half < 2; ++half) {
      p_.fillRect(kMargin, y_, 20 * kCell, kCell, Qt::black);
      p_.drawImage(QRect(kMargin, y_, 20 * kCell, kCell), keyed, QRect(half * 320, 0, 320, 16));
      y_ += kCell + 4;
    }
    // A heads-up line over a strip of varied tiles, to judge legibility.
    const QString line = "SCORE: =1234 LEVEL: 7.";
    const int strip[] = {0, 1, 2, 3, 8, 13, 18, 23, 28, 33, 38, 43, 48, 58, 59, 68, 77, 78, 79, 80, 81, 82};
    for (int i = 0; i < line.size(); ++i) {
      // The line and the strip both have 22 entries, so the modulo only matters if the line grows.
      int code = strip[i % (sizeof strip / sizeof strip[0])];
      QRect to(kMargin + i * kCell, y_, kCell, kCell);
      p_.drawImage(to, tiles, QRect(16 * code, 0, 16, 16));
      QChar c = line[i];
      // Maps a character to its glyph cell: 'S' gives 18, '7' gives 26 + 7 = 33, ':' 36, '=' 38,
      // '.' 39, and anything else, such as a space, the blank cell 37.
      int cell = c.isLetter() ? c.toUpper().unicode() - 'A'
                 : c.isDigit() ? 26 + c.unicode() - '0'
                 : c == ':' ? 36 : c == '=' ? 38 : c == '.' ? 39 : 37;
      p_.drawImage(to, keyed, QRect(16 * cell, 0, 16, 16));
    }
    y_ += kCell + 12;
  }
  int Y() const { return y_; }
  void Skip(int dy) { y_ += dy; }

 private:
  QPainter& p_;
  int y_ = kMargin;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program dir>\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  auto app = StartOffscreenQt(argc, argv);
  try {
    QImage garden = Load(dir, "garden.bmp"), dusk = Load(dir, "dusk.bmp");
    QImage player = Load(dir, "Player1.bmp"), drones = Load(dir, "Player2.bmp");
    QImage amber = Load(dir, "amber_font.bmp"), frost = Load(dir, "frost_font.bmp");
    // Everything is drawn on a tall fixed canvas, which is cropped to the used height once the
    // cursor's final position is known.
    QImage sheet(kMargin * 2 + kPerRow * kCell, 1900, QImage::Format_RGB32);
    sheet.fill(QColor(44, 44, 52));
    QPainter p(&sheet);
    Sheet s(p);
    s.Label("Tileset garden.bmp (tile code under each tile)");
    s.Tiles(garden);
    s.Label("Tileset dusk.bmp");
    s.Tiles(dusk);
    s.Label("Player1.bmp: up, down, right, left, up-right, down-right, down-left, up-left");
    // Tile 0 of each tileset serves as the floor under the sprites.
    s.Sprites(player, garden.copy(0, 0, 16, 16));
    s.Label("Player2.bmp: chaser, vertical patroller, horizontal patroller; up, down, right, left");
    s.Sprites(drones, dusk.copy(0, 0, 16, 16));
    s.Label("amber_font.bmp, and a line of it over garden tiles");
    s.Font(amber, garden);
    s.Label("frost_font.bmp, and a line of it over dusk tiles");
    s.Font(frost, dusk);
    // The painter must be ended before the image is copied and saved.
    p.end();
    SaveQImage(sheet.copy(0, 0, sheet.width(), s.Y() + kMargin), dir + "/contact-sheet.png");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contact_sheet: %s\n", e.what());
    return 1;
  }
  return 0;
}
