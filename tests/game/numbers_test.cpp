/*
 * Checks the game's number rules. TextToNumber reads the leading number of a text, skips
 * whitespace even between digits, takes &H and &O prefixes and E exponents, and fails beyond the
 * double range. ToInt16 and ToInt32 round halves to even and fail outside their range. Add16 and
 * Mul16 fail on overflow instead of wrapping. CellOf divides by 16.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/failure.h"
#include "game/numbers.h"

namespace orch {
namespace {

struct TextCase {
  const char* text;
  double value;
};

TEST(TextToNumber, ReadsTheLeadingNumber) {
  // "&o8" gives 0 because 8 is no octal digit. "7E" and "7Ex" give 7 because an E counts only with
  // digits after it. "1D2" gives 1, and "1.2.3" stops at the second point.
  const TextCase cases[] = {
      {"", 0},           {"abc", 0},          {"12", 12},         {"  12  ", 12},       {"1 2", 12},
      {"\t-7", -7},      {"\n42", 42},        {"+3", 3},          {"2.5", 2.5},         {".5", 0.5},
      {"-.25", -0.25},   {"3.", 3},           {"12abc", 12},      {"1E3", 1000},        {"1e+2", 100},
      {"2E-1", 0.2},     {"7E", 7},           {"7Ex", 7},         {"1,5", 1},           {"&H1F", 31},
      {"&hff", 255},     {"&O17", 15},        {"&o8", 0},         {"&HG", 0},           {"-", 0},
      {"--1", 0},        {"1.2.3", 1.2},      {"\n\n5\r", 5},     {"1 E 2", 100},       {"1D2", 1},
      {"2d-1", 2},
  };
  for (const TextCase& c : cases) {
    EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << "text: \"" << c.text << "\"";
  }
}

TEST(TextToNumber, ANumberTooLargeForADoubleIsAFailure) {
  EXPECT_THROW(TextToNumber("1E999"), GameFailure);
  EXPECT_THROW(TextToNumber(std::string(400, '9')), GameFailure);
}

TEST(Rounding, HalvesGoToEvenAndTheRangeIsChecked) {
  const std::pair<double, int> cases[] = {{2.5, 2},       {3.5, 4},       {-2.5, -2},    {0.5, 0},
                                          {1.5, 2},       {2.4999, 2},    {-0.5, 0},     {32767.4, 32767},
                                          {-32768.5, -32768}, {7.51, 8}};
  for (auto [in, out] : cases) EXPECT_EQ(ToInt16(in), out) << in;
  // 32767.5 rounds half to even, to 32768, one past the int16 range, so it fails while 32767.4
  // passes.
  for (double bad : {32767.5, 40000.0, -32769.0, double(NAN), double(INFINITY)}) EXPECT_THROW(ToInt16(bad), GameFailure) << bad;
  EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
  EXPECT_THROW(ToInt32(2147483648.0), GameFailure);
}

TEST(CheckedArithmetic, OverflowIsAFailureNotWrapping) {
  EXPECT_EQ(Add16(32760, 7), 32767);
  EXPECT_THROW(Add16(32760, 8), GameFailure);
  EXPECT_THROW(Add16(-32768, -1), GameFailure);
  EXPECT_EQ(Mul16(16, 39), 624);
  EXPECT_THROW(Mul16(16, 2048), GameFailure);
  EXPECT_EQ(CellOf(624), 39);
  EXPECT_EQ(CellOf(-16), -1);
}

}  // namespace
}  // namespace orch
