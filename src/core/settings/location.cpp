/*
 * Hands the place in the settings to the astronomy code, as a Place record or as computed sun
 * times on the local clock.
 */
#include "core/settings/location.hpp"

#include "core/base/number.hpp"

namespace dv {

Place location_place(const Settings& s) {
  Place p;
  p.name = s.location;
  p.longitude_degrees = static_cast<double>(s.longitude_degree);
  p.longitude_minutes = static_cast<double>(s.longitude_minute);
  p.longitude_seconds = static_cast<double>(s.longitude_second);
  p.longitude_direction = s.longitude_direction;
  p.latitude_degrees = static_cast<double>(s.latitude_degree);
  p.latitude_minutes = static_cast<double>(s.latitude_minute);
  p.latitude_seconds = static_cast<double>(s.latitude_second);
  p.latitude_direction = s.latitude_direction;
  p.gmt_difference = s.diff_to_gmt;
  p.height = s.NN;
  return p;
}

bool local_sun_times(const Settings& settings, bool daylight_flag, Date date, SunTimes& times) {
  // 12 degrees 9 minutes give 12.15. The range is checked on the whole sum and before the sign is
  // set, so 180 degrees 1 minute is refused.
  double longitude =
      settings.longitude_degree + settings.longitude_minute / 60.0 + settings.longitude_second / 3600.0;
  double latitude =
      settings.latitude_degree + settings.latitude_minute / 60.0 + settings.latitude_second / 3600.0;
  if (longitude < 0 || longitude > 180) return false;
  if (latitude < 0 || latitude > 90) return false;
  // East and south count as negative for sun_times: 12.15 "O" becomes -12.15.
  if (settings.longitude_direction == "O" || settings.longitude_direction == "o") longitude = -longitude;
  if (settings.latitude_direction == "S" || settings.latitude_direction == "s") latitude = -latitude;

  const auto computed = sun_times(date, longitude, latitude);
  if (!computed) return false;
  times = *computed;
  const double whole_hours = round_half_even(leading_number(settings.diff_to_gmt));
  // The shift is counted from GMT+1: a difference of "1" moves nothing, "2" moves one hour later,
  // and the daylight flag adds one more.
  shift_sun_times(times, whole_hours - 1 + (daylight_flag ? 1 : 0));
  return true;
}

} // namespace dv
