#pragma once
// Numbers as the script interpreter writes and checks them.
#include <string>
#include <string_view>

namespace orch {

// The general number-to-text conversion, without a leading blank: at most 15
// significant digits, no trailing zeros, no decimal point for whole numbers,
// a "0" before the point of a fraction (0.5), "-" before a negative value.
// Values of 1E+15 and above, or below 1E-04 (but not 0), are written with
// an exponent of at least two digits: 1E+20, 1.5E+16, 2.5E-05.
std::string GeneralNumberText(double value);

// Whether the whole text, blanks, tabs and line feeds aside, is one number
// that TextToNumber reads: [sign] digits [. digits] [E [sign] digits], a
// fraction without integer digits (.5), or "&H"/"&O" with hexadecimal or
// octal digits. "12", " 2.5 " and "&H1F" are numbers; "", "abc" and "3 lines"
// are not.
bool IsWholeNumberText(std::string_view text);

}  // namespace orch
