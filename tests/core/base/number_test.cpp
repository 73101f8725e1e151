/*
 * Checks how text becomes a number and how a double becomes an integer: leading_number reads as
 * far as the text fits and gives 0 if nothing does, and the integer conversions round first and
 * check the range afterwards.
 */
#include <gtest/gtest.h>

#include "core/base/number.hpp"

namespace dv {
namespace {

TEST(Number, LeadingNumberRule) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks are skipped even between sign and digits, and &H starts a hexadecimal number: "&h10x"
  // stops at the x and gives 16.
  const Case cases[] = {
      {"14", 14}, {"  14 Tage", 14}, {"-3", -3},    {"+7", 7},   {"2.5", 2.5}, {"1.2.3", 1.2}, {"abc", 0},
      {"", 0},    {"&HFF", 255},     {"&h10x", 16}, {"- 4", -4}, {".5", 0.5},  {"12abc", 12},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(leading_number(c.text), c.value) << c.text;
}

TEST(Number, HalvesRoundToEven) {
  EXPECT_EQ(to_int16(2.5), 2);
  EXPECT_EQ(to_int16(3.5), 4);
  EXPECT_EQ(to_int16(-2.5), -2);
  EXPECT_EQ(to_int16(2.4999), 2);
  EXPECT_EQ(to_int32(16777215.0), 16777215);
}

TEST(Number, RangeErrors) {
  EXPECT_EQ(to_int16(32767), 32767);
  EXPECT_EQ(to_int16(-32768), -32768);
  EXPECT_THROW(to_int16(32768), NumberRangeError);
  EXPECT_EQ(to_int16(32767.4), 32767);
  EXPECT_THROW(to_int16(32767.5), NumberRangeError); // rounds to even 32768
  EXPECT_THROW(to_int32(2147483648.0), NumberRangeError);
  EXPECT_THROW(to_int32(leading_number("99999999999999999999999")), NumberRangeError);
}

} // namespace
} // namespace dv
