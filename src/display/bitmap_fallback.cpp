#include "display/bitmap_fallback.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace orch {
namespace {

BitmapReader gReader = nullptr;

uint32_t Read32(const std::array<unsigned char, 34>& h, size_t at) {
  return h[at] | (uint32_t{h[at + 1]} << 8) | (uint32_t{h[at + 2]} << 16) | (uint32_t{h[at + 3]} << 24);
}

// Whether the file holds every row of pixels its header promises. Only
// uncompressed and bit-field bitmaps are taken (SDL refuses some of the
// latter for their pixel format); run-length ones SDL reads itself.
bool HoldsAllItsRows(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 34> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return false;
  if (h[0] != 'B' || h[1] != 'M' || Read32(h, 14) < 40) return false;  // a Windows header of 40 bytes or more
  const uint32_t offset = Read32(h, 10);
  const auto width = static_cast<int32_t>(Read32(h, 18));
  const auto height = static_cast<int32_t>(Read32(h, 22));
  const uint32_t bits = h[28] | (uint32_t{h[29]} << 8);
  const uint32_t compression = Read32(h, 30);
  if (compression != 0 && compression != 3 && compression != 6) return false;  // plain, bit fields, with alpha
  // Far beyond any picture of the game, and small enough to reckon with.
  constexpr int32_t kMaxSide = 1 << 20;
  if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  const uint64_t needed = offset + stride * static_cast<uint64_t>(std::abs(height));
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  return !error && size >= needed;
}

}  // namespace

void SetFallbackBitmapReader(BitmapReader reader) { gReader = reader; }

bool ReadWithFallback(const std::string& path, DecodedBitmap& out) {
  if (gReader == nullptr || !HoldsAllItsRows(path)) return false;
  DecodedBitmap read;
  if (!gReader(path, read)) return false;
  if (read.width <= 0 || read.height <= 0 ||
      read.pixels.size() != static_cast<size_t>(read.width) * static_cast<size_t>(read.height)) {
    return false;
  }
  out = std::move(read);
  return true;
}

}  // namespace orch
