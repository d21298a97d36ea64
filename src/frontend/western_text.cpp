/*
 * Converts between single-byte Windows-1252 text and UTF-8. Decoding maps each byte through
 * CharOfByte and writes it with AppendUtf8. Encoding reads code points with NextChar and maps each
 * back with ByteOfChar. Any invalid sequence or character without a byte makes the whole result
 * empty.
 */
#include "frontend/western_text.h"

#include <array>
#include <cstdint>

namespace orch {
namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only bytes 0x80 to 0x9F go through the table. Every other byte becomes the code point of the
// same number.
char32_t CharOfByte(unsigned char b) { return (b >= 0x80 && b <= 0x9F) ? kHighControls[b - 0x80] : b; }

// All values from CharOfByte are below 0x10000, so one to three bytes suffice. For example, 0xE9
// becomes 0xC3 0xA9: 0xC0 | (0xE9 >> 6) gives 0xC3, and 0x80 | (0xE9 & 0x3F) gives 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 character at pos; nothing for a malformed sequence.
std::optional<char32_t> NextChar(const std::string& s, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(pos);
  int extra;
  char32_t c;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // All extra continuation bytes must lie inside the string, so pos + extra must stay below its
  // size.
  if (pos + static_cast<size_t>(extra) >= s.size()) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(pos + k);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // This rejects overlong forms, surrogates and anything beyond U+10FFFF. For example, 0xC0 0x80
  // decodes to 0, which is below kLeast[1] = 0x80, and is refused.
  if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  pos += static_cast<size_t>(extra) + 1;
  return c;
}

std::optional<unsigned char> ByteOfChar(char32_t c) {
  // ASCII and 0xA0 to 0xFF map straight back. A code point from 0x80 to 0x9F maps back only if the
  // table holds it, so U+0080 gets no byte.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::string WesternToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) AppendUtf8(out, CharOfByte(static_cast<unsigned char>(b)));
  return out;
}

std::optional<std::string> Utf8ToWestern(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    std::optional<char32_t> c = NextChar(text, pos);
    // Failure of any one character discards the whole text; no partial output is returned.
    if (!c) return std::nullopt;
    std::optional<unsigned char> b = ByteOfChar(*c);
    if (!b) return std::nullopt;
    out.push_back(static_cast<char>(*b));
  }
  return out;
}

}  // namespace orch
