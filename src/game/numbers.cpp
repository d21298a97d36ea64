/*
 * Converts text to numbers and checks narrowing to 16- and 32-bit integers. A plain short integer
 * takes the PlainInteger fast path. Everything else goes through blank removal, the &H/&O forms or
 * a strtod prefix. Every range failure throws GameFailure.
 */
#include "game/numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "game/failure.h"

namespace orch {
namespace {

bool Skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Digits accumulate in a double so long digit runs cannot overflow an integer. Reading stops at
// the first character that is not a digit of this radix, so "&O78" gives 7 and "&H1F" gives 31.
double RadixNumber(const std::string& s, size_t pos, int radix) {
  double value = 0;
  for (; pos < s.size(); ++pos) {
    char c = s[pos];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (radix == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (radix == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    if (digit >= radix) break;
    value = value * radix + digit;
  }
  // As with a decimal number, digits beyond what a double holds are a failure.
  if (!std::isfinite(value)) throw GameFailure("number too large: " + s);
  return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The common case of a level cell: an optional minus and a few digits.
bool PlainInteger(std::string_view text, int64_t& value) {
  size_t i = 0;
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    i = 1;
  }
  // An empty text, a lone "-" or more than nine digits falls back to the general path. Nine digits
  // at most (up to 999,999,999) cannot overflow n.
  if (i == text.size() || text.size() - i > 9) return false;
  int64_t n = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
    n = n * 10 + (text[i] - '0');
  }
  value = negative ? -n : n;
  return true;
}

int16_t Checked16(int64_t value) {
  if (value < -32768 || value > 32767) throw GameFailure("16-bit overflow");
  return static_cast<int16_t>(value);
}

}  // namespace

double TextToNumber(std::string_view text) {
  int64_t plain;
  if (PlainInteger(text, plain)) return static_cast<double>(plain);
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (!Skipped(c)) s.push_back(c);
  }
  // Blanks are already gone here, so "& H 10" reads as hexadecimal 16.
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'H' || s[1] == 'h') return RadixNumber(s, 2, 16);
    if (s[1] == 'O' || s[1] == 'o') return RadixNumber(s, 2, 8);
  }
  // Collect the longest prefix of the form [sign] digits [. digits] [E [sign] digits].
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t mantissaStart = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  bool hasDigits = false;
  for (size_t k = mantissaStart; k < i; ++k) hasDigits = hasDigits || IsDigit(s[k]);
  // A text with no digits in the mantissa, such as "-" or ".", reads as 0 without calling strtod.
  if (!hasDigits) return 0.0;
  size_t end = i;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    // An exponent counts only if it has digits, so "12E" reads as 12 and "1e5x" as 100000.
    if (j > expDigits) end = j;
  }
  std::string number = s.substr(0, end);
  // strtod sees only the prefix checked above, so it never meets "inf", "nan" or hexadecimal
  // forms.
  double value = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(value)) throw GameFailure("number too large: " + number);
  return value;
}

bool IsPlainDecimal(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  // Anything left after the number, even a blank, makes the text not plain.
  return i == t.size();
}

// nearbyint follows the current rounding mode; under the default to-nearest mode halves go to
// even.
double RoundHalfEven(double value) { return std::nearbyint(value); }

int16_t ToInt16(double value) {
  double r = RoundHalfEven(value);
  // The negated range test is also true for NaN, so NaN throws as well.
  if (!(r >= -32768.0 && r <= 32767.0)) throw GameFailure("value outside the 16-bit range");
  return static_cast<int16_t>(r);
}

int16_t TextToInt16(std::string_view text) {
  int64_t plain;
  if (PlainInteger(text, plain)) return Checked16(plain);  // no rounding to do
  return ToInt16(TextToNumber(text));
}

int32_t ToInt32(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw GameFailure("value outside the 32-bit range");
  return static_cast<int32_t>(r);
}

int16_t Add16(int32_t a, int32_t b) { return Checked16(static_cast<int64_t>(a) + b); }

int16_t Mul16(int32_t a, int32_t b) { return Checked16(static_cast<int64_t>(a) * b); }

// The pixel is divided by 16 and rounded half to even: 24 gives 1.5, which rounds to 2; 40 gives
// 2.5, which also rounds to 2.
int16_t CellOf(int32_t pixel) { return ToInt16(static_cast<double>(pixel) / 16.0); }

std::string DecimalText(int64_t value) { return std::to_string(value); }

}  // namespace orch
