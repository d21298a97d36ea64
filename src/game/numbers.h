#pragma once
// Number helpers shared by every reader of numbers from text and by every
// 16-bit field of the world state. Overflow is never undefined behaviour: a
// value that does not fit its field throws GameFailure.
#include <cstdint>
#include <string>
#include <string_view>

namespace orch {

// The leading-number conversion used wherever a number is read from text.
// Blanks, tabs and line feeds anywhere are skipped; then an optional sign,
// digits, an optional fraction (always a full stop) and an optional exponent
// (E or e, an optional sign, digits; no other letter marks one)
// are read up to the first character that does not fit. "&H" and "&O" read a
// hexadecimal or octal integer instead. No leading number gives 0; a number
// too large for a double, in any of the three forms, throws GameFailure.
double TextToNumber(std::string_view text);

// Whether the whole text is one plain decimal number: an optional sign,
// digits with an optional fraction (at least one digit in all), and an
// optional exponent with digits. Nothing else, not even blanks, may stand in
// it; unlike the C library it takes no "inf", "nan" or hexadecimal forms.
bool IsPlainDecimal(std::string_view text);

// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Rounds half to even and checks the target's range; a value outside it (or
// not a number) throws GameFailure.
int16_t ToInt16(double value);

// ToInt16(TextToNumber(text)), reading a plain integer (most level cells and
// script arguments) without the round trip through a double.
int16_t TextToInt16(std::string_view text);
int32_t ToInt32(double value);

// Checked 16-bit arithmetic: a result outside -32768..32767 throws.
int16_t Add16(int32_t a, int32_t b);
int16_t Mul16(int32_t a, int32_t b);

// The cell index of a pixel coordinate: coordinate / 16 rounded half to even.
int16_t CellOf(int32_t pixel);

// Plain decimal, "-" before a negative value, no blanks or leading zeros.
std::string DecimalText(int64_t value);

}  // namespace orch
