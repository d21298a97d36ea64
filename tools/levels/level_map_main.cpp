// orch-level-map: draws a small picture of every compiled level of a
// program directory with the level's own tileset, for the README's map of
// the level set.
//
//   orch-level-map <program folder> <picture folder>
//
// Level n becomes <picture folder>/<n>.png at half size. A level whose
// tileset cannot be read is drawn in flat colours by tile role.
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <filesystem>
#include <map>

#include "levels/file_io.h"
#include "levels/level_file.h"
#include "levels/path_faults.h"
#include "levels/role_colour.h"

namespace {

using namespace orch::levels;
namespace fs = std::filesystem;

// The packed RGB that RoleColourRgb gives for a tile code, used where the tileset has no picture.
QColor RoleColour(int code) { return QColor(static_cast<QRgb>(orch::levels::RoleColourRgb(code))); }

// Cells are 16 by 16 pixels, and the tileset is read as one row of tiles with code n at x = 16n.
// The 640 by 480 picture is halved to 320 by 240.
QImage DrawLevel(const LevelData& level, const QImage& tileset) {
  QImage picture(kColumns * 16, kRows * 16, QImage::Format_RGB32);
  QPainter painter(&picture);
  // With no tileset, every cell is filled with its role colour; so are negative codes and codes
  // past the tileset's width.
  const int tiles = tileset.isNull() ? 0 : tileset.width() / 16;
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      int code = level.tiles[x][y];
      QRect cell(x * 16, y * 16, 16, 16);
      if (code >= 0 && code < tiles) {
        painter.drawImage(cell, tileset, QRect(code * 16, 0, 16, 16));
      } else {
        painter.fillRect(cell, RoleColour(code));
      }
    }
  }
  painter.end();
  return picture.scaled(picture.width() / 2, picture.height() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

constexpr const char* kUsage = "usage: orch-level-map <program folder> <picture folder>\n";

// A wrong argument: what is wrong with it, then the usage.
int Refuse(const std::string& what) {
  // Exits with 2, the same status as a wrong number of arguments.
  std::fprintf(stderr, "orch-level-map: %s\n%s", what.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string programDir = argv[1];
  const std::string outDir = argv[2];
  // The program folder is checked first, then its levels subfolder, then the output folder, so the
  // first fault found is the one reported.
  if (std::string fault = FolderFault(programDir); !fault.empty()) {
    return Refuse("cannot use the program folder " + programDir + ": " + fault);
  }
  if (std::string fault = FolderFault(programDir + "/levels"); !fault.empty()) {
    return Refuse("cannot read the levels in " + programDir + "/levels: " + fault);
  }
  if (std::string fault = OutputFolderFault(outDir); !fault.empty()) {
    return Refuse("cannot draw into " + outDir + ": " + fault);
  }
  std::map<std::string, QImage> tilesets;
  std::vector<std::pair<std::string, std::string>> outputs;
  try {
    // Every file ending in .Orl is drawn, in the order the directory listing gives.
    for (const auto& entry : fs::directory_iterator(programDir + "/levels")) {
      if (entry.path().extension() != ".Orl") continue;
      LevelData level;
      try {
        level = ParseLevelFile(ReadWholeFile(entry.path().string()));
      } catch (const FileError& e) {
        std::fprintf(stderr, "%s: %s\n", entry.path().string().c_str(), e.what());
        // An unreadable level stops the run before any picture is written.
        return 1;
      }
      // Each tileset name is loaded once; a failed load is kept as a null image, so its warning is
      // printed once and the flat colours are used.
      if (!tilesets.count(level.tileset)) {
        QImage tileset(QString::fromStdString(programDir + "/gfx/" + level.tileset + ".bmp"));
        if (tileset.isNull()) std::fprintf(stderr, "no tileset %s: drawing in flat colours\n", level.tileset.c_str());
        tilesets[level.tileset] = tileset;
      }
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      // The PNG is encoded into memory; nothing reaches the disk yet.
      if (!DrawLevel(level, tilesets[level.tileset]).save(&buffer, "PNG")) {
        std::fprintf(stderr, "cannot encode the picture of %s\n", entry.path().string().c_str());
        return 1;
      }
      // The picture takes the level file's stem, so 7.Orl becomes 7.png.
      outputs.push_back({outDir + "/" + entry.path().stem().string() + ".png", png.toStdString()});
    }
    // The pictures are written together only after every level has been drawn.
    WriteFilesAtomically(outputs);
  } catch (const std::exception& e) {
    // This catches errors from listing the folder and from writing the files.
    std::fprintf(stderr, "orch-level-map: %s\n", e.what());
    return 1;
  }
  std::printf("drew %zu level maps into %s\n", outputs.size(), outDir.c_str());
  return 0;
}
