/*
 * Computes sun times and a moon view for a place entered as degrees, minutes and seconds.
 * place_sun_times checks the unsigned coordinates, applies the directions as signs, and then moves
 * the result to the place's clock. When the outcome is not Ok, the times keep their defaults.
 */
#include "core/astro/astronomy.hpp"

namespace dv {

namespace {

double longitude_of(const TypedPlace& place) {
  return place.longitude_degree + place.longitude_minute / 60 + place.longitude_second / 3600;
}

// Rounding to float happens before the range check, so 90 degrees and 0.001 seconds becomes
// exactly 90 and still passes.
double latitude_of(const TypedPlace& place) {
  return static_cast<float>(place.latitude_degree + place.latitude_minute / 60 +
                            place.latitude_second / 3600);
}

} // namespace

bool longitude_in_range(const TypedPlace& place) {
  const double longitude = longitude_of(place);
  return longitude >= 0 && longitude <= 180;
}

bool latitude_in_range(const TypedPlace& place) {
  const double latitude = latitude_of(place);
  return latitude >= 0 && latitude <= 90;
}

bool coordinates_in_range(const TypedPlace& place) {
  return longitude_in_range(place) && latitude_in_range(place);
}

PlaceSunTimes place_sun_times(const TypedPlace& place, Date date) {
  PlaceSunTimes result;
  if (!coordinates_in_range(place)) {
    result.outcome = SunOutcome::OutOfRange;
    return result;
  }
  double longitude = longitude_of(place);
  double latitude = latitude_of(place);
  // sun_times is given east as negative longitude and south as negative latitude.
  if (place.longitude_direction == "O" || place.longitude_direction == "o") longitude = -longitude;
  if (place.latitude_direction == "S" || place.latitude_direction == "s") latitude = -latitude;
  const auto times = sun_times(date, longitude, latitude);
  if (!times) {
    result.outcome = SunOutcome::NoSunTimes;
    return result;
  }
  result.times = *times;
  // A difference of 1 without daylight saving shifts by 0 hours, a difference of 2 with it by 2 -
  // 1 + 1 = 2.
  shift_sun_times(result.times, place.gmt_difference - 1 + (place.daylight_saving ? 1 : 0));
  result.day_length = day_length(result.times);
  return result;
}

MoonView moon_at(DateTime local, double gmt_difference, bool daylight_saving) {
  MoonView view;
  view.phase = moon_phase(local, gmt_difference, daylight_saving);
  view.picture = moon_picture_index(view.phase.age);
  return view;
}

} // namespace dv
