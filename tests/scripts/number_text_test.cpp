/*
 * Checks two number-text helpers against tables of cases. GeneralNumberText writes a double with
 * at most 15 significant digits, and switches to an E exponent form for large or small magnitudes.
 * IsWholeNumberText decides whether a whole string, outer spaces and tabs aside, reads as one
 * number.
 */
#include <gtest/gtest.h>

#include "scripts/number_text.h"

namespace orch {
namespace {

TEST(GeneralNumberText, WritesNumbersAsTheScriptVariablesHoldThem) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {12, "12"},
      {2.5, "2.5"},
      {2.50, "2.5"},
      {0, "0"},
      {-0.0, "0"},
      {-3, "-3"},
      {100, "100"},
      {1e20, "1E+20"},
      {1.5e16, "1.5E+16"},
      {-1e15, "-1E+15"},
      {999999999999999, "999999999999999"},
      {999999999999999.9, "1E+15"},  // rounding to 15 digits carries into the exponent
      {123456789012345678.0, "1.23456789012346E+17"},
      {0.5, "0.5"},
      {-0.25, "-0.25"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {2.5e-5, "2.5E-05"},
      {1e-300, "1E-300"},
      {1.0 / 3.0, "0.333333333333333"},
      {0.1 + 0.2, "0.3"},
      {32767, "32767"},
  };
  // The edges of the plain form: 999999999999999 has 15 digits and stays plain, while 1e15 needs
  // 16 and turns to exponent form. At the small end, 0.0001 stays plain and 0.00001 does not.
  for (const Case& c : cases) EXPECT_EQ(GeneralNumberText(c.value), c.text) << c.value;
}

TEST(IsWholeNumberText, AcceptsOnlyATextThatIsOneNumber) {
  struct Case {
    const char* text;
    bool number;
  };
  const Case cases[] = {
      {"12", true},     {" 2.5 ", true}, {"-3", true},     {"+4", true},     {".5", true},
      {"5.", true},     {"1E+20", true}, {"1e3", true},    {"&H1F", true},   {"&o17", true},
      {"1 2", true},    {"\t7\t", true}, {"", false},      {"   ", false},   {"abc", false},
      {"3 lines", false}, {"-", false}, {".", false},     {"1E", false},    {"&H", false},
      {"&O9", false},   {"2x", false},  {"\v2", false},  {"1D3", false},   {"1d+3", false},
  };
  // Spaces inside count as part of a number, so "1 2" passes. A vertical tab, a D exponent, a bare
  // sign or point, and the digit 9 after &O are all rejected.
  for (const Case& c : cases) EXPECT_EQ(IsWholeNumberText(c.text), c.number) << '"' << c.text << '"';
}

}  // namespace
}  // namespace orch
