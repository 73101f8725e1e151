/*
 * Checks the conversion between the typed number of days ahead and its 16-bit value, where -1
 * means that nothing overrides the lead times of the records.
 */
#include <gtest/gtest.h>

#include "core/engine/days_ahead.hpp"

namespace dv {
namespace {

TEST(DaysAhead, TypedText) {
  struct Case {
    const char* text;
    int16_t days;
  };
  // Blank text gives -1, text without a leading number 0. A comma ends the number, a point starts
  // decimals, and halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4. Values beyond 16
  // bits are clamped.
  const Case cases[] = {
      {"", -1},        {"   ", -1}, {"14", 14},       {" 14 ", 14},       {"0", 0},
      {"7,9", 7},      {"7.9", 8},  {"2.5", 2},       {"3.5", 4},         {"abc", 0},
      {"12 Tage", 12}, {"-1", -1},  {"99999", 32767}, {"-99999", -32768}, {"&H10", 16},
  };
  for (const auto& c : cases) EXPECT_EQ(days_ahead_from_text(c.text), c.days) << '"' << c.text << '"';
}

TEST(DaysAhead, ShownTextAndOverride) {
  EXPECT_EQ(days_ahead_text(14), "14");
  EXPECT_EQ(days_ahead_text(0), "");
  EXPECT_EQ(days_ahead_text(-1), "");
  EXPECT_TRUE(overrides_lead_time(0));
  EXPECT_TRUE(overrides_lead_time(14));
  EXPECT_FALSE(overrides_lead_time(-1));
}

} // namespace
} // namespace dv
