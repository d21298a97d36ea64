#include "display/pixel_rows.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orch {
namespace {

// Rows of a fixed width copy as a few 16-byte moves; the width of a tile row
// at each depth (16, 32 and 48 bytes) is one. Left to the compiler, a
// fixed-size copy of 48 or 64 bytes may become a string instruction, which
// costs far more than the move itself when source and target lie a multiple
// of 4 KiB apart; named values keep it from turning them back into one.
template <size_t Bytes>
void CopyRowsOf(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int rows) {
  static_assert(Bytes % 16 == 0 && Bytes >= 16 && Bytes <= 64);
  for (int i = 0; i < rows; ++i, from += fromPitch, to += toPitch) {
#if defined(__SSE2__)
    const auto* f = reinterpret_cast<const __m128i*>(from);
    auto* t = reinterpret_cast<__m128i*>(to);
    __m128i a = _mm_loadu_si128(f);
    if constexpr (Bytes >= 32) {
      __m128i b = _mm_loadu_si128(f + 1);
      if constexpr (Bytes >= 48) {
        __m128i c = _mm_loadu_si128(f + 2);
        if constexpr (Bytes == 64) {
          __m128i d = _mm_loadu_si128(f + 3);
          _mm_storeu_si128(t + 3, d);
        }
        _mm_storeu_si128(t + 2, c);
      }
      _mm_storeu_si128(t + 1, b);
    }
    _mm_storeu_si128(t, a);
#else
    std::memcpy(to, from, Bytes);
#endif
  }
}

template <typename Pixel>
void KeyedPixels(const uint8_t* from, uint8_t* to, size_t count, uint32_t key) {
  for (size_t i = 0; i < count; ++i) {
    Pixel p;
    std::memcpy(&p, from + i * sizeof(Pixel), sizeof(Pixel));
    if (p != static_cast<Pixel>(key)) std::memcpy(to + i * sizeof(Pixel), &p, sizeof(Pixel));
  }
}

#if defined(__SSE2__)
// The 16 bytes at `from` over those at `to`, keeping the target where a
// whole source pixel equals the key.
template <int BytesPerPixel>
void KeyedBlock(const uint8_t* from, uint8_t* to, __m128i key) {
  __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
  __m128i keep;
  if constexpr (BytesPerPixel == 1) {
    keep = _mm_cmpeq_epi8(s, key);
  } else if constexpr (BytesPerPixel == 2) {
    keep = _mm_cmpeq_epi16(s, key);
  } else {
    keep = _mm_cmpeq_epi32(s, key);
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, s)));
}
#endif

template <int BytesPerPixel, typename Pixel>
void KeyedRows(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int rows, uint32_t key) {
  size_t bytes = static_cast<size_t>(width) * BytesPerPixel;
#if defined(__SSE2__)
  __m128i keys = BytesPerPixel == 1   ? _mm_set1_epi8(static_cast<char>(key))
                 : BytesPerPixel == 2 ? _mm_set1_epi16(static_cast<short>(key))
                                      : _mm_set1_epi32(static_cast<int>(key));
#endif
  for (int i = 0; i < rows; ++i, from += fromPitch, to += toPitch) {
    size_t k = 0;
#if defined(__SSE2__)
    for (; k + 16 <= bytes; k += 16) KeyedBlock<BytesPerPixel>(from + k, to + k, keys);
#endif
    KeyedPixels<Pixel>(from + k, to + k, (bytes - k) / BytesPerPixel, key);
  }
}

// Three-byte pixels, one at a time.
void KeyedPixels3(const uint8_t* from, uint8_t* to, size_t count, uint32_t key) {
  for (size_t i = 0; i < count; ++i, from += 3, to += 3) {
    uint32_t p = from[0] | (uint32_t{from[1]} << 8) | (uint32_t{from[2]} << 16);
    if (p != key) std::memcpy(to, from, 3);
  }
}

#if defined(__SSE2__)
// Which bytes of a 16-byte block to keep from the target, for each set of
// four three-byte pixels (bit k: pixel k is the key). The block's last four
// bytes belong to the next pixels; they are not stored.
struct KeepMasks3 {
  __m128i masks[16];
  KeepMasks3() {
    for (int set = 0; set < 16; ++set) {
      alignas(16) uint8_t bytes[16];
      for (int b = 0; b < 16; ++b) bytes[b] = b >= 12 || (set >> (b / 3) & 1) != 0 ? 0xFF : 0;
      masks[set] = _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
    }
  }
};

// Four pixels (12 bytes) at a time through 16-byte loads, while a whole
// block still lies inside the row; the rest one pixel at a time. Only the
// 12 bytes are stored, so the next load never overlaps a store still on its
// way (which would stall it until that store is done).
void KeyedRows3(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int rows, uint32_t key) {
  static const KeepMasks3 keep;
  alignas(16) uint8_t pattern[16];
  for (int b = 0; b < 16; ++b) pattern[b] = static_cast<uint8_t>(key >> (8 * (b % 3)));
  const __m128i keys = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern));
  const size_t bytes = static_cast<size_t>(width) * 3;
  for (int i = 0; i < rows; ++i, from += fromPitch, to += toPitch) {
    size_t k = 0;
    for (; k + 16 <= bytes; k += 12) {
      __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + k));
      auto same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(s, keys)));
      unsigned whole = same & (same >> 1) & (same >> 2);  // bit 3k: all of pixel k
      unsigned set = (whole & 1) | ((whole >> 2) & 2) | ((whole >> 4) & 4) | ((whole >> 6) & 8);
      __m128i m = keep.masks[set];
      __m128i out = _mm_or_si128(_mm_and_si128(m, d), _mm_andnot_si128(m, s));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(to + k), out);
      auto high = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(out, 8)));
      std::memcpy(to + k + 8, &high, 4);
    }
    KeyedPixels3(from + k, to + k, (bytes - k) / 3, key);
  }
}
#else
void KeyedRows3(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int rows, uint32_t key) {
  for (int i = 0; i < rows; ++i, from += fromPitch, to += toPitch) {
    KeyedPixels3(from, to, static_cast<size_t>(width), key);
  }
}
#endif

}  // namespace

void CopyPixelRows(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, size_t bytes, int rows) {
  switch (bytes) {
    case 16:
      return CopyRowsOf<16>(from, fromPitch, to, toPitch, rows);
    case 32:
      return CopyRowsOf<32>(from, fromPitch, to, toPitch, rows);
    case 48:
      return CopyRowsOf<48>(from, fromPitch, to, toPitch, rows);
    case 64:
      return CopyRowsOf<64>(from, fromPitch, to, toPitch, rows);
    default:
      for (int i = 0; i < rows; ++i, from += fromPitch, to += toPitch) std::memcpy(to, from, bytes);
  }
}

bool CopyKeyedPixelRows(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int rows,
                        int bytesPerPixel, uint32_t key) {
  switch (bytesPerPixel) {
    case 1:
      KeyedRows<1, uint8_t>(from, fromPitch, to, toPitch, width, rows, key);
      return true;
    case 2:
      KeyedRows<2, uint16_t>(from, fromPitch, to, toPitch, width, rows, key);
      return true;
    case 3:
      KeyedRows3(from, fromPitch, to, toPitch, width, rows, key);
      return true;
    case 4:
      KeyedRows<4, uint32_t>(from, fromPitch, to, toPitch, width, rows, key);
      return true;
    default:
      return false;
  }
}

}  // namespace orch
