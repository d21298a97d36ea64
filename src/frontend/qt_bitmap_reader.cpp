/*
 * Reads a bitmap file through Qt's reader, which is always told the file is a bitmap. It converts
 * the image to unpremultiplied 32-bit pixels and copies them row by row into out.pixels, with the
 * alpha byte cleared. It returns false, leaving out unchanged, when either the read or the
 * conversion gives a null image.
 */
#include "frontend/qt_bitmap_reader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

namespace orch {

bool ReadBitmapWithQt(const std::string& path, DecodedBitmap& out) {
  QImageReader reader(QFile::decodeName(path.c_str()), "bmp");
  // The "bmp" format given above is used as it stands rather than guessed from the file's first
  // bytes.
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  if (image.isNull()) return false;
  // Unpremultiplied, so a pixel keeps its colour whatever its alpha.
  image = image.convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return false;
  out.width = image.width();
  out.height = image.height();
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // The mask keeps red, green and blue and clears alpha, so 0x80FF0000 is stored as 0x00FF0000;
    // pixels lie row after row at y * width + x.
    for (int x = 0; x < out.width; ++x) out.pixels[static_cast<size_t>(y) * out.width + x] = row[x] & 0xFFFFFFu;
  }
  return true;
}

}  // namespace orch
