#include <gtest/gtest.h>

#include <cmath>

#include "core/astro/moon.hpp"

namespace dv {
namespace {

struct MoonCase {
  int year, month, day, hour, minute;
  bool daylight_saving;
  double age;
  int phase;
  int picture;
};

TEST(MoonPhase, AgesPhasesAndPictures) {
  // The formula's own ages, to the two decimals the dialog shows; the published moons below check
  // the formula against the sky (6 January 2000 at 11:00 UT is 7 h 14 min before a new moon).
  const MoonCase cases[] = {
      {2000, 1, 6, 12, 0, false, 29.26, 1, 1},   {2000, 1, 14, 12, 0, false, 7.28, 3, 11},
      {2000, 1, 21, 12, 0, false, 15.07, 5, 22}, {2000, 1, 28, 12, 0, false, 22.27, 7, 32},
      {2001, 6, 21, 12, 0, true, 29.44, 1, 1},   {2001, 9, 3, 12, 0, true, 15.23, 5, 22},
      {2001, 9, 3, 0, 30, true, 14.80, 5, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
    const MoonPhase m =
        moon_phase(make_datetime(make_date(c.year, c.month, c.day), c.hour, c.minute), 1, c.daylight_saving);
    EXPECT_NEAR(m.age, c.age, 0.005);
    EXPECT_EQ(m.phase, c.phase);
    EXPECT_EQ(moon_picture_index(m.age), c.picture);
  }
}

// New and full moons at their published times (universal time, to the minute, as in the U.S.
// Naval Observatory's tables of the moon's phases; each of these brought an eclipse). The age is
// the elongation over 12.191 degrees a day, so a new moon is 0 (or the full 360 degrees) and a
// full moon 180 degrees. The low-precision series give the moon's longitude to about 0.3 degrees,
// some 40 minutes of the moon's motion against the sun: an hour is allowed.
TEST(MoonPhase, PublishedNewAndFullMoons) {
  const struct {
    int year, month, day, hour, minute;
    double elongation;
  } cases[] = {
      {1999, 8, 11, 11, 8, 0},    {2000, 1, 6, 18, 14, 0}, {2001, 6, 21, 11, 58, 0},
      {2017, 8, 21, 18, 30, 0},   {2024, 4, 8, 18, 21, 0}, {2000, 1, 21, 4, 40, 180},
      {2018, 7, 27, 20, 20, 180},
  };
  const double kHour = 1.0 / 24;
  const double full_cycle = 360 / 12.191;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month) + "." + std::to_string(c.year));
    const double age =
        moon_phase(make_datetime(make_date(c.year, c.month, c.day), c.hour, c.minute), 0, false).age;
    const double off = std::remainder(age - c.elongation / 12.191, full_cycle);
    EXPECT_LE(std::abs(off), kHour) << age;
  }
}

TEST(MoonPhase, DaylightSavingIsOneHourEarlierAndTheZoneShiftsTheMoment) {
  const DateTime noon = make_datetime(make_date(2001, 9, 3), 12, 0);
  const DateTime eleven = make_datetime(make_date(2001, 9, 3), 11, 0);
  EXPECT_DOUBLE_EQ(moon_phase(noon, 1, true).age, moon_phase(eleven, 1, false).age);
  EXPECT_DOUBLE_EQ(moon_phase(noon, 2, false).age, moon_phase(eleven, 1, false).age);
  // One hour of moon motion against the sun.
  EXPECT_NEAR(moon_phase(noon, 1, false).age - moon_phase(noon, 1, true).age, 1.0 / 24, 0.01);
}

TEST(MoonPhase, JulianDaysBeforeSeptember1582HaveNoGregorianCorrection) {
  // 5 September 1582 takes the correction of -10 days, 4 September none: it falls on the Julian
  // day of 26 August.
  const auto age = [](int month, int day) {
    return moon_phase(make_datetime(make_date(1582, month, day), 12, 0), 1, false).age;
  };
  EXPECT_DOUBLE_EQ(age(9, 5), age(8, 26));
  // From 3 to 4 September the moon moves on by about one day.
  EXPECT_NEAR(age(9, 4) - age(9, 3), 1.0, 0.3);
}

TEST(MoonPhase, PhaseTableBoundsAreInclusiveAbove) {
  const std::pair<double, int> cases[] = {
      {0, 1},          {0.5273, 1},     {0.5274, 2},     {6.8826475, 2}, {6.8826476, 3}, {7.8826475, 3},
      {7.8826476, 4},  {14.265295, 4},  {14.265296, 5},  {15.265295, 5}, {15.265296, 6}, {21.6479425, 6},
      {21.6479426, 7}, {22.6479425, 7}, {22.6479426, 8}, {29.0033, 8},   {29.0034, 1},   {29.53, 1},
  };
  for (const auto& [age, phase] : cases) EXPECT_EQ(moon_phase_of_age(age), phase) << age;
}

TEST(MoonPhase, PictureIndexBounds) {
  const std::pair<double, int> cases[] = {
      {0, 1},       {0.36, 1},   {0.3601, 2},  {1.08, 2}, {1.0804, 3},
      {14.765, 21}, {29.17, 41}, {29.1705, 1}, {29.5, 1},
  };
  for (const auto& [age, picture] : cases) EXPECT_EQ(moon_picture_index(age), picture) << age;
}

TEST(MoonPhase, PhaseNamesInBothLanguages) {
  EXPECT_EQ(phase_name(1, Language::German), "Neumond");
  EXPECT_EQ(phase_name(3, Language::German), "zun. Halbmond");
  EXPECT_EQ(phase_name(8, Language::German), "4. Viertel");
  EXPECT_EQ(phase_name(5, Language::English), "Full Moon");
  EXPECT_EQ(phase_name(7, Language::English), "dec. Halfmonn");
}

} // namespace
} // namespace dv
