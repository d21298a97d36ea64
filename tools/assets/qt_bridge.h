#pragma once
// Moves pictures between our canvas and Qt images, and starts Qt without a
// screen.
#include <QImage>
#include <memory>

#include "canvas.h"

class QGuiApplication;

namespace orch::assets {

QImage ToQImage(const Canvas& canvas);
Canvas FromQImage(const QImage& image);
// A GUI application on the off-screen platform, for fonts and painting.
std::unique_ptr<QGuiApplication> StartOffscreenQt(int& argc, char** argv);
// Saves with Qt (format from the file's extension); throws on failure.
void SaveQImage(const QImage& image, const std::string& path, int quality = -1);

}  // namespace orch::assets
