#pragma once
// The astronomy calculation for a place typed in by the user: sun times shifted to the place's
// clock and the moon for a moment. The astronomy dialog and the command line share it.
#include <optional>
#include <string>

#include "core/astro/moon.hpp"
#include "core/astro/sun.hpp"
#include "core/base/clock.hpp"

namespace dv {

struct TypedPlace {
  double longitude_degree = 0, longitude_minute = 0, longitude_second = 0;
  std::string longitude_direction; // "O"/"o" east, anything else west
  double latitude_degree = 0, latitude_minute = 0, latitude_second = 0;
  std::string latitude_direction; // "S"/"s" south, anything else north
  double gmt_difference = 0;      // hours east of universal time
  bool daylight_saving = false;
};

enum class SunOutcome { Ok, OutOfRange, NoSunTimes };

struct PlaceSunTimes {
  SunOutcome outcome = SunOutcome::Ok;
  SunTimes times;     // on the place's clock
  int day_length = 0; // minutes
};

// Longitude 0..180 and latitude 0..90 before the directions apply, the latitude in single precision.
bool longitude_in_range(const TypedPlace& place);
bool latitude_in_range(const TypedPlace& place);
bool coordinates_in_range(const TypedPlace& place);

// Longitude 0..180 and latitude 0..90 before the directions apply (the latitude kept in single
// precision); the times moved by the time-zone difference minus one hour, plus one hour for
// daylight saving.
PlaceSunTimes place_sun_times(const TypedPlace& place, Date date);

struct MoonView {
  MoonPhase phase;
  int picture = 1;
};

MoonView moon_at(DateTime local, double gmt_difference, bool daylight_saving);

} // namespace dv
