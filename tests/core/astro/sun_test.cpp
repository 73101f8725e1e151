#include <gtest/gtest.h>

#include "core/astro/sun.hpp"
#include "core/settings/location.hpp"

namespace dv {
namespace {

std::string hhmm(int minutes) { return format_hh_mm(minutes); }

// Minutes and seconds keep the defaults of Settings. The difference of 1 with daylight saving off
// means no clock shift, so results can be compared with sun_times directly.
Settings place(int lat, int lon, std::string lon_dir = "O", std::string lat_dir = "N") {
  Settings s;
  s.latitude_degree = lat;
  s.latitude_direction = lat_dir;
  s.longitude_degree = lon;
  s.longitude_direction = lon_dir;
  s.diff_to_gmt = "1";
  return s;
}

// For cases that must succeed: a failure is recorded here, and the test goes on with the default
// times. Tests that expect a failure call local_sun_times themselves.
SunTimes local(const Settings& s, bool daylight, Date date) {
  SunTimes t;
  EXPECT_TRUE(local_sun_times(s, daylight, date, t));
  return t;
}

// Morning and evening of kinds 1..4 as "hh:mm/hh:mm".
std::vector<std::string> pairs(const SunTimes& t) {
  std::vector<std::string> out;
  // Indexes run from 1, so entry 0 is skipped. With rising kind the morning gets earlier and the
  // evening later.
  for (int k = 1; k <= 4; ++k) out.push_back(hhmm(t.morning[k]) + "/" + hhmm(t.evening[k]));
  return out;
}

TEST(SunTimes, MidEuropeThroughTheYear) {
  const Settings s = place(50, 10);

  const SunTimes march = local(s, false, make_date(2001, 3, 21));
  EXPECT_EQ(pairs(march),
            (std::vector<std::string>{"06:20/18:33", "05:47/19:06", "05:09/19:44", "04:30/20:23"}));
  EXPECT_EQ(hhmm(day_length(march)), "12:13"); // whole minutes: 18:33 - 06:20

  // Kind 4 never happens that night: 00:00 moved by the daylight-saving hour.
  const SunTimes june = local(s, true, make_date(2001, 6, 21));
  EXPECT_EQ(pairs(june),
            (std::vector<std::string>{"05:11/21:33", "04:26/22:18", "03:20/23:23", "01:00/01:00"}));
  EXPECT_EQ(hhmm(day_length(june)), "16:22");

  const SunTimes december = local(s, false, make_date(2001, 12, 21));
  EXPECT_EQ(pairs(december)[0], "08:16/16:20");
  EXPECT_EQ(hhmm(day_length(december)), "08:04");
}

TEST(SunTimes, FarNorth) {
  const Settings s = place(70, 20);
  const SunTimes midnight_sun = local(s, true, make_date(2001, 6, 21));
  // All four kinds are 00:00 plus the daylight-saving hour. As morning and evening are equal, the
  // day length is 0, although the sun is up all day.
  EXPECT_EQ(pairs(midnight_sun), (std::vector<std::string>(4, "01:00/01:00")));
  EXPECT_EQ(day_length(midnight_sun), 0);

  // Polar night: the computation fails and the caller's times stay.
  EXPECT_FALSE(sun_times(make_date(2001, 12, 21), -20, 70));
  SunTimes kept;
  // A recognisable value, so that times cleared or partly overwritten by the failing call would
  // show.
  kept.morning[1] = 123;
  const SunTimes before = kept;
  EXPECT_FALSE(local_sun_times(s, false, make_date(2001, 12, 21), kept));
  EXPECT_EQ(kept, before);
}

TEST(SunTimes, SouthernMidnightSunFails) {
  // The "sun stays up" test only looks north; south of the equator the hour angle fails instead.
  EXPECT_FALSE(sun_times(make_date(2001, 12, 21), 0, -70));
  // Same date at a moderate latitude, showing that the failure above comes from the latitude.
  EXPECT_TRUE(sun_times(make_date(2001, 12, 21), 0, -30));
}

TEST(SunTimes, CoordinatesOutOfRangeLeaveTimesUnchanged) {
  const Date date = make_date(2001, 3, 21);
  SunTimes previous = local(place(50, 10), false, date);
  // Degrees must not be negative; the side of the globe comes from the direction letter alone.
  for (const Settings& s : {place(50, 181), place(91, 10), place(-1, 10), place(50, -1)}) {
    SunTimes t = previous;
    EXPECT_FALSE(local_sun_times(s, false, date, t));
    EXPECT_EQ(t, previous);
  }
  Settings minutes_over = place(90, 10);
  // The limit applies to the sum of degrees and minutes, not to the degrees by themselves.
  minutes_over.latitude_minute = 1; // 90° 1'
  SunTimes t = previous;
  EXPECT_FALSE(local_sun_times(minutes_over, false, date, t));
  EXPECT_EQ(t, previous);
}

TEST(SunTimes, LocalClockShift) {
  const Date date = make_date(2001, 3, 21);
  const SunTimes reference = *sun_times(date, -10, 50);
  // A difference of 1 without daylight saving is the reference clock itself.
  EXPECT_EQ(local(place(50, 10), false, date), reference);

  struct Case {
    const char* diff;
    bool daylight;
    int hours;
  };
  // The shift is the rounded leading number minus 1, plus 1 with daylight saving. Halves go to the
  // even number: "2.5" gives 2 - 1 = 1 and "3.5" gives 4 - 1 = 3. Text without a number counts as
  // 0, hence -1 for "MEZ" and 0 for the empty text with daylight saving.
  const Case cases[] = {
      {"1", true, 1},    {"2", false, 1},          {"0", false, -1},   {"-5", false, -6}, {"2.5", false, 1},
      {"3.5", false, 3}, {"+3 Stunden", false, 2}, {"MEZ", false, -1}, {"", true, 0},
  };
  for (const auto& c : cases) {
    Settings s = place(50, 10);
    s.diff_to_gmt = c.diff;
    SunTimes expected = reference;
    shift_sun_times(expected, c.hours);
    EXPECT_EQ(local(s, c.daylight, date), expected) << c.diff;
  }
}

TEST(SunTimes, DirectionsAndSeconds) {
  const Date date = make_date(2001, 3, 21);
  // West and north are anything but "O"/"o" and "S"/"s".
  EXPECT_EQ(local(place(50, 10, "W"), false, date), *sun_times(date, 10, 50));
  // Empty directions therefore mean west and north.
  EXPECT_EQ(local(place(50, 10, "", ""), false, date), *sun_times(date, 10, 50));
  EXPECT_EQ(local(place(50, 10, "o", "N"), false, date), *sun_times(date, -10, 50));
  EXPECT_EQ(local(place(30, 10, "O", "s"), false, date), *sun_times(date, -10, -30));

  Settings s = place(50, 10);
  s.longitude_minute = 30;
  // 10° + 30' + 1800" is 11° east, passed on as -11. Seconds above 59 are simply added in.
  s.longitude_second = 1800; // another half degree
  s.latitude_minute = 30;
  EXPECT_EQ(local(s, false, date), *sun_times(date, -11, 50.5));
}

TEST(SunTimes, ClockMinutesRoundCarryAndWrap) {
  struct Case {
    double hours;
    int minutes;
  };
  // Rounding goes to the nearest minute: 6.0083 h is 360.498 minutes, 6.0084 h is 360.504.
  // Wrapping follows rounding, so 23.9999 h becomes 1440 and then 0. Several days below zero wrap
  // as well: -1500 + 2880 = 1380.
  const Case cases[] = {
      {6.5, 390},   {5.999, 360}, {6.0083, 360}, {6.0084, 361},
      {23.9999, 0}, {24.25, 15},  {-0.5, 1410},  {-25.0, 1380},
  };
  for (const auto& c : cases) EXPECT_EQ(clock_minutes(c.hours), c.minutes) << c.hours;
}

TEST(SunTimes, ShiftAndFormat) {
  SunTimes t;
  t.morning[1] = 30;
  t.evening[1] = 1430;
  shift_sun_times(t, -1);
  EXPECT_EQ(t.morning[1], 1410);
  EXPECT_EQ(t.evening[1], 1370);
  shift_sun_times(t, 5.5);
  EXPECT_EQ(t.morning[1], 300);
  EXPECT_EQ(t.morning[2], 270); // 00:00 - 1 h + 5.5 h
  // Evening before morning: the day length wraps into 0..24 hours.
  EXPECT_EQ(day_length(t), 1370 - 1410 + 1440);
  shift_sun_times(t, 1e300); // a nonsense difference does not overflow
  EXPECT_GE(t.morning[1], 0);
  EXPECT_LT(t.morning[1], 1440);

  EXPECT_EQ(format_sun_time(402, Language::German), "06.42 Uhr");
  EXPECT_EQ(format_sun_time(402, Language::English), "06:42");
  EXPECT_EQ(format_sun_time(0, Language::German), "00.00 Uhr");
  EXPECT_EQ(format_hh_mm(1439), "23:59");
}

} // namespace
} // namespace dv
