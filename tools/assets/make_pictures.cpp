// Writes the launcher's and the intro's pictures into <program dir>/gfx.
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "bmp_file.h"
#include "intro_pictures.h"
#include "launcher_pictures.h"
#include "qt_bridge.h"

using namespace orch::assets;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program dir>\n", argv[0]);
    return 2;
  }
  std::string gfx = std::string(argv[1]) + "/gfx";
  // Qt's application must exist before any font or painter is used; it stays alive in app until
  // main returns.
  auto app = StartOffscreenQt(argc, argv);
  try {
    std::filesystem::create_directories(gfx);
    // The backdrops are saved as JPEG at quality 92, the format being chosen from the file
    // extension.
    SaveQImage(MakePanelBackdrop(), gfx + "/backdrop1.jpg", 92);
    SaveQImage(MakeWindowBackdrop(), gfx + "/backdrop2.jpg", 92);
    const char* words[] = {"New", "Open", "Save", "Options", "About", "Quit"};
    // The loop count matches the six words, and file index i names word i; each word gets a plain
    // and a highlighted picture, converted to a canvas for the 24-bit bitmap writer.
    for (int i = 0; i < 6; ++i) {
      SaveBmp24(FromQImage(MakeMenuPicture(words[i], false)), gfx + "/menu_off_" + std::to_string(i) + ".bmp");
      SaveBmp24(FromQImage(MakeMenuPicture(words[i], true)), gfx + "/menu_on_" + std::to_string(i) + ".bmp");
    }
    SaveQImage(MakeTitlePicture(), gfx + "/intro_title.jpg", 95);
    SaveQImage(MakeIcon(), gfx + "/icon.png");
    // The desktop's sizes of the icon, for an installed game's menu entry.
    std::filesystem::create_directories(std::string(argv[1]) + "/icons");
    // Each desktop size is painted afresh from the 64-unit grid rather than scaled from the
    // 64-pixel icon.
    for (int size : {48, 128, 256}) {
      SaveQImage(MakeIcon(size), std::string(argv[1]) + "/icons/orchardia-" + std::to_string(size) + ".png");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_pictures: %s\n", e.what());
    return 1;
  }
  return 0;
}
