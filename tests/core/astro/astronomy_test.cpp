/*
 * Tests sun and moon calculations directly with numeric places, without the dialog's texts. The
 * cases vary one reference place and compare clock times, outcomes or the difference between two
 * results.
 */
#include <gtest/gtest.h>

#include "core/astro/astronomy.hpp"

namespace dv {
namespace {

TypedPlace place_50n_10e(double gmt = 1, bool dst = false) { return {10, 0, 0, "O", 50, 0, 0, "N", gmt, dst}; }

TEST(Astronomy, SunTimesOnThePlacesClock) {
  const Date equinox = make_date(2001, 3, 21);
  const PlaceSunTimes t = place_sun_times(place_50n_10e(), equinox);
  ASSERT_EQ(t.outcome, SunOutcome::Ok);
  // Index 1 holds sunrise in morning and sunset in evening.
  EXPECT_EQ(format_hh_mm(t.times.morning[1]), "06:20");
  EXPECT_EQ(format_hh_mm(t.times.evening[1]), "18:33");
  EXPECT_EQ(format_hh_mm(t.day_length), "12:13");

  struct Case { double gmt; bool dst; const char* sunrise; };
  // Sunrise is 05:20 at GMT, and each row adds its shift: 5.5 hours give 10:50, and daylight
  // saving counts as one more hour.
  const Case shifts[] = {{1, true, "07:20"}, {2, false, "07:20"}, {0, false, "05:20"}, {5.5, false, "10:50"}};
  for (const auto& c : shifts)
    EXPECT_EQ(format_hh_mm(place_sun_times(place_50n_10e(c.gmt, c.dst), equinox).times.morning[1]), c.sunrise)
        << c.gmt << (c.dst ? " dst" : "");
}

TEST(Astronomy, OnlyOAndSmallOMeanEast) {
  TypedPlace west = place_50n_10e();
  west.longitude_direction = "w";
  TypedPlace east = place_50n_10e();
  east.longitude_direction = "o";
  const Date d = make_date(2001, 3, 21);
  EXPECT_EQ(place_sun_times(east, d).times, place_sun_times(place_50n_10e(), d).times);
  EXPECT_NE(place_sun_times(west, d).times, place_sun_times(east, d).times);
}

TEST(Astronomy, OutOfRangeAndPolarDays) {
  // 190 degrees exceeds the longitude range, whereas 80 degrees north is valid but has no sunrise
  // in late December.
  TypedPlace far = place_50n_10e();
  far.longitude_degree = 190;
  EXPECT_EQ(place_sun_times(far, make_date(2001, 3, 21)).outcome, SunOutcome::OutOfRange);
  TypedPlace north = place_50n_10e();
  north.latitude_degree = 80;
  EXPECT_EQ(place_sun_times(north, make_date(2001, 12, 21)).outcome, SunOutcome::NoSunTimes);
}

TEST(Astronomy, MoonAnHourLaterWithDaylightSaving) {
  const DateTime noon = make_datetime(make_date(2001, 3, 21), 12, 0);
  const MoonView plain = moon_at(noon, 1, false);
  const MoonView summer = moon_at(noon, 1, true);
  // Noon on the summer clock is an hour earlier in GMT, so the moon is 1/24 day, about 0.042,
  // younger. The tolerance of 0.01 still rules out no shift or the opposite one.
  EXPECT_NEAR(plain.phase.age - summer.phase.age, 1.0 / 24, 0.01);
  EXPECT_EQ(plain.picture, moon_picture_index(plain.phase.age));
}

} // namespace
} // namespace dv
