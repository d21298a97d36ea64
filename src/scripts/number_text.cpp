/*
 * Writes doubles the way the script interpreter prints them, and checks whether a text is one
 * number. GeneralNumberText rounds through printf's exponent form to 15 significant digits, then
 * chooses plain or exponent notation from the decimal exponent. IsWholeNumberText drops blanks,
 * then walks one index through sign, digits, fraction and exponent, and accepts only if the index
 * reaches the end.
 */
#include "scripts/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orch {
namespace {

constexpr int kSignificantDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsRadixDigit(char c, int radix) {
  if (radix == 8) return c >= '0' && c <= '7';
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The value's 15 significant digits (trailing zeros removed) and the decimal
// exponent of the first of them, after rounding to those 15 digits.
void SignificantDigits(double magnitude, std::string& digits, int& exponent) {
  char buffer[64];
  // "%.14e" gives one digit before the point and 14 after, 15 in all: 0.1 becomes
  // "1.00000000000000e-01", so digits "1" and exponent -1.
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
  std::string text(buffer);
  size_t e = text.find('e');
  digits.clear();
  for (size_t i = 0; i < e; ++i) {
    if (IsDigit(text[i])) digits.push_back(text[i]);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // atoi reads the exponent's sign and digits after the 'e'.
  exponent = std::atoi(text.c_str() + e + 1);
}

std::string ExponentText(int exponent) {
  std::string text = exponent < 0 ? "E-" : "E+";
  int magnitude = std::abs(exponent);
  // Exponent 5 gives "E+05" and 123 gives "E+123".
  if (magnitude < 10) text.push_back('0');
  return text + std::to_string(magnitude);
}

}  // namespace

std::string GeneralNumberText(double value) {
  if (value == 0.0 || std::isnan(value)) return "0";
  std::string digits;
  int exponent = 0;
  SignificantDigits(std::fabs(value), digits, exponent);
  std::string text = value < 0 ? "-" : "";
  // 1E15 has exponent 15 and is written "1E+15"; 0.00025 has exponent -4 and stays plain.
  if (exponent >= kSignificantDigits || exponent < -4) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + ExponentText(exponent);
  }
  if (exponent >= 0) {
    size_t whole = static_cast<size_t>(exponent) + 1;
    // 1200 has digits "12" and exponent 3, so 4 whole places: "12" padded with "00".
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    // 12.5 has digits "125" and exponent 1: "12" before the point, "5" after.
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
  }
  // 0.00025 has digits "25" and exponent -4: "0.", three zeros, then "25".
  return text + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
}

bool IsWholeNumberText(std::string_view text) {
  std::string s;
  for (char c : text) {
    // Blanks inside the text are dropped as well, so "1 2" reads as 12.
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  }
  size_t i = 0;
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    int radix = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    for (i = 2; i < s.size() && IsRadixDigit(s[i], radix); ++i) {
    }
    // At least one radix digit is needed, and nothing may follow; no sign is allowed after "&H" or
    // "&O".
    return i > 2 && i == s.size();
  }
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) ++digits;
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) ++digits;
  }
  // Digits on either side of the point count, so ".5" and "5." pass, while a lone "." or "-"
  // fails.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) ++expDigits;
    // An "E" with no exponent digits, as in "1E", is not a number.
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace orch
