/*
 * Converts between Canvas and QImage pixel by pixel, starts a Qt application on the off-screen
 * platform, and saves Qt images, throwing when a save fails.
 */
#include "qt_bridge.h"

#include <QGuiApplication>
#include <stdexcept>
#include <string>

namespace orch::assets {

QImage ToQImage(const Canvas& canvas) {
  QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      Rgb c = canvas.Get(x, y);
      // RGB32 stores each pixel as an opaque 0xFFRRGGBB value.
      image.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  return image;
}

Canvas FromQImage(const QImage& image) {
  Canvas canvas(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // Only red, green and blue are kept; any alpha is dropped.
      QRgb p = image.pixel(x, y);
      canvas.Set(x, y, Rgb{static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                           static_cast<uint8_t>(qBlue(p))});
    }
  return canvas;
}

std::unique_ptr<QGuiApplication> StartOffscreenQt(int& argc, char** argv) {
  // The platform must be set before the application is built, since Qt reads it at start-up.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // argc is passed by reference because QGuiApplication keeps a reference to it for its whole
  // lifetime.
  return std::make_unique<QGuiApplication>(argc, argv);
}

void SaveQImage(const QImage& image, const std::string& path, int quality) {
  if (!image.save(QString::fromStdString(path), nullptr, quality)) throw std::runtime_error("cannot write " + path);
}

}  // namespace orch::assets
