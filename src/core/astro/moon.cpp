#include "core/astro/moon.hpp"

#include <array>
#include <cmath>

#include "core/astro/sun.hpp"
#include "core/strings/string_table.hpp"

namespace dv {
namespace {

double sin_deg(double degrees) { return std::sin(degrees * degree_factor); }

double reduce_360(double degrees) { return degrees - 360 * std::floor(degrees / 360); }

// Julian day of a universal-time moment given by its calendar parts; the hour is shifted by the
// zone difference. Before the Gregorian switch of October 1582 the correction B is 0.
double julian_day(int y, int m, int d, int h, int min, int s, double difference) {
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  const double a = std::floor(y / 100.0);
  double b = 2 - a + std::floor(a / 4);
  if (y < 1582 || (y == 1582 && m < 9) || (y == 1582 && m == 9 && d < 5)) b = 0;
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5 +
         (s + 60.0 * min + 3600.0 * (h - difference)) / 86400;
}

} // namespace

int moon_phase_of_age(double age) {
  // Upper bounds of phases 1 to 8; the first new-moon span ends at 0.5273, the last starts after 29.0033.
  static constexpr std::array<double, 8> kUpper = {0.5273,    6.8826475,  7.8826475,  14.265295,
                                                   15.265295, 21.6479425, 22.6479425, 29.0033};
  for (int n = 0; n < 8; ++n)
    if (age <= kUpper[n]) return n + 1;
  return 1;
}

MoonPhase moon_phase(DateTime local, double difference, bool daylight_saving) {
  if (daylight_saving) local.value -= 1.0 / 24;
  // Whole seconds, as the clock parts of a date-time value are read.
  long long seconds = std::llround(local.time_of_day() * 86400);
  Date day = local.date();
  if (seconds >= 86400) {
    day = day + 1;
    seconds -= 86400;
  }
  const Ymd p = to_ymd(day);
  const int hour = static_cast<int>(seconds / 3600);
  const int minute = static_cast<int>(seconds / 60 % 60);
  const int second = static_cast<int>(seconds % 60);

  const double jd = julian_day(p.year, p.month, p.day, hour, minute, second, difference);
  const double d = jd - 2451545;
  const double t = d / 36525;

  double moon = 218.32 + 481267.883 * t + 6.29 * sin_deg(134.9 + 477198.85 * t) -
                1.27 * sin_deg(259.2 - 413335.38 * t) + 0.66 * sin_deg(235.7 + 890534.23 * t) +
                0.21 * sin_deg(269.9 + 954397 * t) - 0.19 * sin_deg(357.5 + 35999.05 * t) -
                0.11 * sin_deg(186.6 + 966404.05 * t);
  moon = reduce_360(moon);

  const double l = 280.46 + 0.9856474 * d;
  const double g = (357.528 + 0.9856003 * d) * degree_factor;
  const double sun = reduce_360(l + 1.915 * std::sin(g) + 0.02 * std::sin(2 * g));

  double elongation = moon - sun;
  if (elongation < 0) elongation += 360;
  MoonPhase result;
  result.age = elongation / 12.191;
  result.phase = moon_phase_of_age(result.age);
  return result;
}

std::string phase_name(int phase, Language language) { return string_text(45 + phase, language); }

int moon_picture_index(double age) {
  if (age >= 29.1705 || age < 0.3601) return 1;
  return static_cast<int>(std::floor(40 * (age - 0.3601) / 28.8104 + 2));
}

} // namespace dv
