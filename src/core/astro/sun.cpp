/*
 * Computes the sun's position once for a day and derives four pairs of clock times from it.
 * sun_times goes from the calendar date to a Julian date, then to the sun's longitude, equation of
 * time and declination, and last to an hour angle for each zenith distance. clock_minutes,
 * shift_sun_times and day_length all wrap their results into one day, and the format functions
 * rely on that range.
 */
#include "core/astro/sun.hpp"

#include <cmath>

#include "core/base/number.hpp"
#include "core/strings/catalogue.hpp"

namespace dv {
namespace {

// Zenith distance of the sun's centre for each kind, in radians.
constexpr std::array<double, 5> kZenith = {0, 1.5853349176525, 1.67551608, 1.780235835, 1.88495559};

double int_part(double x) { return std::floor(x); }

// The remainder keeps the sign of its dividend: -30 stays -30 and becomes 1410, which is 23:30.
int wrap_minutes(long minutes) {
  const long m = minutes % 1440;
  return static_cast<int>(m < 0 ? m + 1440 : m);
}

} // namespace

int clock_minutes(double t) {
  const double h = int_part(t);
  const double m = int_part(60 * (t - h) + 0.5);
  return wrap_minutes(static_cast<long>(std::fmod(h, 24.0)) * 60 + static_cast<long>(m));
}

std::optional<SunTimes> sun_times(Date date, double longitude, double latitude) {
  if (!std::isfinite(longitude) || !std::isfinite(latitude)) return std::nullopt;
  const Ymd p = to_ymd(date);
  double y = p.year;
  double m = p.month;
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  const double a = int_part(y / 100);
  const double b = 2 - a + int_part(a / 4);
  const double jd0 = int_part(365.25 * y) + int_part(30.6001 * (m + 1)) + p.day + b + 1720994.5;

  // 15/360 of a day is one hour, so this is 11:00 universal time, noon on the reference clock.
  const double jd = jd0 + 0.5 + (-15.0) / 360;
  const double d = jd - 2451545;

  const double l = 280.46 + 0.9856474 * d;
  const double g = (357.528 + 0.9856003 * d) * degree_factor;
  double lambda = l + 1.915 * std::sin(g) + 0.02 * std::sin(2 * g);
  lambda = (lambda - 360 * int_part(lambda / 360)) * degree_factor;

  const double e = (596.2 * std::sin(2 * lambda) - 105.1 * std::sin(lambda) + 4.3 * std::sin(3 * lambda) -
                    12.7 * std::sin(4 * lambda) - 429.2 * std::cos(lambda) - 2.1 * std::cos(2 * lambda) +
                    19.3 * std::cos(3 * lambda)) /
                   3600;

  const double t = (jd - 2415020) / 36525;
  const double eps = (23.452 - 0.01301 * t - 0.0000016 * t * t + 0.0000005 * t * t * t) * degree_factor;

  // Ecliptic latitude is 0, so cos β = 1 and sin β = 0.
  const double x = std::cos(lambda);
  const double yy = std::sin(lambda) * std::cos(eps);
  const double z = std::sin(lambda) * std::sin(eps);
  const double delta = std::atan(z / std::sqrt(x * x + yy * yy));

  // 15 degrees make an hour: at longitude -15 only the equation of time remains, at 0 noon comes
  // one hour later.
  const double noon = -e + (longitude + 15) / 15;
  const double phi = latitude * degree_factor;

  SunTimes out;
  for (int k = 1; k <= 4; ++k) {
    const double zenith = kZenith[k];
    double h = 0;
    // At midnight the sun is pi - delta - phi from the zenith; a deeper twilight does not come and
    // is stored as 0. With phi 55 and delta 23.4 degrees the limit is 101.6, so nautical twilight
    // at 102 is not reached.
    if (!(zenith > 3.14159265 - delta - phi)) {
      const double c = (std::cos(zenith) - std::sin(delta) * std::sin(phi)) / std::cos(phi) / std::cos(delta);
      // Written as a negation so that NaN also gives nothing; one kind out of reach drops the
      // whole day.
      if (!(c > -1 && c < 1)) return std::nullopt;
      // The arctangent form is arccos(c), and 3.8197 is hours per radian: c = 0 gives 6 hours
      // either side of noon.
      h = (1.57079633 - std::atan(c / std::sqrt(1 - c * c))) * 3.81971862;
    }
    out.morning[k] = h != 0 ? clock_minutes(12 - h + noon) : 0;
    out.evening[k] = h != 0 ? clock_minutes(12 + h + noon) : 0;
  }
  return out;
}

void shift_sun_times(SunTimes& times, double hours) {
  // Whole days change no clock time; folding them away keeps absurd shifts in range.
  const long minutes = std::isfinite(hours) ? std::lround(std::fmod(hours, 24.0) * 60) : 0;
  for (int k = 1; k <= 4; ++k) {
    times.morning[k] = wrap_minutes(times.morning[k] + minutes);
    times.evening[k] = wrap_minutes(times.evening[k] + minutes);
  }
}

// A sunset past midnight still counts forward: 10 - 230 wraps to 1220 minutes.
int day_length(const SunTimes& times) { return wrap_minutes(times.evening[1] - times.morning[1]); }

std::string format_hh_mm(int minutes, char separator) {
  return {static_cast<char>('0' + minutes / 600), static_cast<char>('0' + minutes / 60 % 10), separator,
          static_cast<char>('0' + minutes % 60 / 10), static_cast<char>('0' + minutes % 10)};
}

std::string format_sun_time(int minutes, Language language) {
  // The catalogue's form of a time of day: "06.42 Uhr", "06:42".
  const std::string hh_mm = format_hh_mm(minutes, ':');
  return text_in(language, "%1.%2 Uhr",
                 {hh_mm.substr(0, hh_mm.find(':')), hh_mm.substr(hh_mm.find(':') + 1)});
}

} // namespace dv
