#include "display/sdl_surface.h"

#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "display/bitmap_fallback.h"
#include "display/pixel_rows.h"
#include "game/failure.h"

namespace orch {

SDL_Palette* GamePalette() {
  // Index bits rrrgggbb, each field spread over the whole 0..255 range the
  // way SDL reduces true colour to 3-3-2, so a bitmap converted to 8 bits
  // keeps exactly the colours of this palette.
  static SDL_Palette* palette = [] {
    SDL_Palette* p = SDL_AllocPalette(256);
    std::array<SDL_Color, 256> colours{};
    for (int i = 0; i < 256; ++i) {
      int r = i & 0xE0, g = (i << 3) & 0xE0, b = (i << 6) & 0xC0;
      r |= (r >> 3) | (r >> 6);
      g |= (g >> 3) | (g >> 6);
      b |= (b >> 2) | (b >> 4) | (b >> 6);
      colours[i] = SDL_Color{static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), 255};
    }
    SDL_SetPaletteColors(p, colours.data(), 0, 256);
    return p;
  }();
  return palette;
}

Uint32 PixelFormatForDepth(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 8:
      return SDL_PIXELFORMAT_INDEX8;
    case 16:
      return SDL_PIXELFORMAT_RGB565;
    case 24:
      // Three bytes a pixel, blue first as in a bitmap file: no spare byte
      // that a conversion could fill, so black is always the black key.
      return SDL_PIXELFORMAT_BGR24;
    default:
      throw GameFailure("unsupported colour depth");
  }
}

SdlSurface::SdlSurface(SDL_Surface* surface)
    : surface_(surface), blackKey_(SDL_MapRGB(surface->format, 0, 0, 0)) {}

SdlSurface::~SdlSurface() { SDL_FreeSurface(surface_); }

std::shared_ptr<SdlSurface> SdlSurface::Create(int width, int height, int bitsPerPixel) {
  Uint32 format = PixelFormatForDepth(bitsPerPixel);
  if (width <= 0 || height <= 0) throw GameFailure("a surface needs a size");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format);
  if (s == nullptr) throw GameFailure(std::string("cannot create a surface: ") + SDL_GetError());
  if (bitsPerPixel == 8) SDL_SetSurfacePalette(s, GamePalette());
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  return std::make_shared<SdlSurface>(s);
}

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The bitmap in plain true colour. SDL reads bitmaps with an alpha byte as
// ARGB, which its blitters reduce to 8 bits wrongly; going through true
// colour first gives every kind of bitmap the same, exact conversion.
OwnedSurface TrueColour(OwnedSurface loaded) {
  if (loaded->format->format == SDL_PIXELFORMAT_BGR24) return loaded;
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  return OwnedSurface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGR24, 0));
}

// The bitmap as the fallback reader gives it, when SDL cannot read it.
OwnedSurface LoadWithFallback(const std::string& path) {
  DecodedBitmap read;
  if (!ReadWithFallback(path, read)) return nullptr;
  OwnedSurface s(SDL_CreateRGBSurfaceWithFormat(0, read.width, read.height, 24, SDL_PIXELFORMAT_BGR24));
  if (!s) return nullptr;
  for (int y = 0; y < read.height; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    const uint32_t* from = read.pixels.data() + static_cast<size_t>(y) * read.width;
    for (int x = 0; x < read.width; ++x) {
      row[3 * x] = static_cast<Uint8>(from[x]);
      row[3 * x + 1] = static_cast<Uint8>(from[x] >> 8);
      row[3 * x + 2] = static_cast<Uint8>(from[x] >> 16);
    }
  }
  return s;
}

}  // namespace

std::shared_ptr<SdlSurface> SdlSurface::Load(const std::string& path, int bitsPerPixel) {
  OwnedSurface loaded(SDL_LoadBMP(path.c_str()));
  if (!loaded) loaded = LoadWithFallback(path);
  if (!loaded) throw GameFailure("cannot load bitmap " + path);
  OwnedSurface picture = TrueColour(std::move(loaded));
  if (!picture) throw GameFailure("cannot convert bitmap " + path);
  std::shared_ptr<SdlSurface> target = Create(picture->w, picture->h, bitsPerPixel);
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(picture.get(), nullptr, target->Raw(), nullptr) != 0) {
    throw GameFailure("cannot convert bitmap " + path);
  }
  return target;
}

namespace {

// Two surfaces whose pixels mean the same colours, so a copy between them
// moves bytes without converting them.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  return a->format->format == b->format->format && a->format->palette == b->format->palette;
}

}  // namespace

void SdlSurface::UseKey(bool keyed) {
  bool want = keyed && hasKey_;
  if (want == keyActive_) return;
  SDL_SetColorKey(surface_, want ? SDL_TRUE : SDL_FALSE, blackKey_);
  keyActive_ = want;
}

void SdlSurface::SetBlackColourKey() { hasKey_ = true; }

bool SdlSurface::BltFast(int32_t x, int32_t y, Surface& src, const Rect& r, bool keyed) {
  // Every surface of the game is ours; a cast checked by exact type costs
  // far less than a general one, and this runs for every tile.
  if (typeid(src) != typeid(SdlSurface)) return false;
  auto* source = static_cast<SdlSurface*>(&src);
  int64_t w = static_cast<int64_t>(r.right) - r.left;
  int64_t h = static_cast<int64_t>(r.bottom) - r.top;
  if (w <= 0 || h <= 0) return false;
  if (r.left < 0 || r.top < 0 || r.right > source->Width() || r.bottom > source->Height()) return false;
  if (x < 0 || y < 0 || x + w > Width() || y + h > Height()) return false;
  keyed = keyed && source->hasKey_;
  SDL_Surface* s = source->surface_;
  SDL_Surface* d = surface_;
  // Between surfaces of one format a copy moves rows directly; SDL's blit
  // (below) remains for anything else.
  if (s != d && SamePixels(s, d) && !SDL_MUSTLOCK(s) && !SDL_MUSTLOCK(d) && s->pixels != nullptr &&
      d->pixels != nullptr) {
    int bpp = d->format->BytesPerPixel;
    const auto* from = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(r.top) * s->pitch + r.left * bpp;
    auto* to = static_cast<Uint8*>(d->pixels) + static_cast<ptrdiff_t>(y) * d->pitch + x * bpp;
    if (!keyed) {
      CopyPixelRows(from, s->pitch, to, d->pitch, static_cast<size_t>(w) * bpp, static_cast<int>(h));
      return true;
    }
    if (CopyKeyedPixelRows(from, s->pitch, to, d->pitch, static_cast<int>(w), static_cast<int>(h), bpp,
                           source->blackKey_)) {
      return true;
    }
  }
  source->UseKey(keyed);
  SDL_Rect from{r.left, r.top, static_cast<int>(w), static_cast<int>(h)};
  SDL_Rect to{x, y, static_cast<int>(w), static_cast<int>(h)};
  // Both rectangles are known to fit, so SDL's clipping step is skipped.
  return SDL_LowerBlit(source->surface_, &from, surface_, &to) == 0;
}

uint32_t SdlSurface::PixelRGB(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  SDL_LockSurface(surface_);
  const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  int bpp = surface_->format->BytesPerPixel;
  Uint32 pixel = 0;
  const Uint8* p = row + x * bpp;
  switch (bpp) {
    case 1:
      pixel = *p;
      break;
    case 2:
      pixel = *reinterpret_cast<const Uint16*>(p);
      break;
    case 3:
      pixel = static_cast<Uint32>(p[0]) | (static_cast<Uint32>(p[1]) << 8) | (static_cast<Uint32>(p[2]) << 16);
      break;
    default:
      pixel = *reinterpret_cast<const Uint32*>(p);
      break;
  }
  SDL_UnlockSurface(surface_);
  Uint8 r, g, b;
  SDL_GetRGB(pixel, surface_->format, &r, &g, &b);
  return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

}  // namespace orch
