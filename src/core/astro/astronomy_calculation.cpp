#include "core/astro/astronomy_calculation.hpp"

#include <charconv>

#include "core/astro/astronomy.hpp"
#include "core/base/date_box.hpp"
#include "core/base/number.hpp"

namespace dv {

std::string_view astronomy_message(AstronomyOutcome outcome) {
  switch (outcome) {
  case AstronomyOutcome::WrongDate:
    return "Falsches Datum";
  case AstronomyOutcome::WrongHours:
    return "Falsche Stunden";
  case AstronomyOutcome::WrongMinutes:
    return "Falsche Minuten";
  default:
    return {};
  }
}

AstronomyResult calculate_astronomy(const AstronomyInput& input, const LocaleNames& names, int reference_year,
                                    int language_offset) {
  const TypedPlace place{leading_number(input.longitude_degree), leading_number(input.longitude_minute),
                         leading_number(input.longitude_second), input.longitude_direction,
                         leading_number(input.latitude_degree),  leading_number(input.latitude_minute),
                         leading_number(input.latitude_second),  input.latitude_direction,
                         leading_number(input.gmt_difference),   input.daylight_saving};
  AstronomyResult result;
  const auto refuse = [&result](AstronomyOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  // The coordinates are checked first and stop without a message.
  if (!coordinates_in_range(place)) return refuse(AstronomyOutcome::OutOfRange);
  const auto date = parse_typed_date(input.date, names, reference_year);
  if (!date) return refuse(AstronomyOutcome::WrongDate);
  const double hour = leading_number(input.hour);
  if (hour < 0 || hour > 23) return refuse(AstronomyOutcome::WrongHours);
  const double minute = leading_number(input.minute);
  if (minute < 0 || minute > 59) return refuse(AstronomyOutcome::WrongMinutes);

  const PlaceSunTimes sun = place_sun_times(place, *date);
  if (sun.outcome != SunOutcome::Ok) return refuse(AstronomyOutcome::NoSunTimes);
  result.dawn = format_hh_mm(sun.times.morning[2]);
  result.sunrise = format_hh_mm(sun.times.morning[1]);
  result.sunset = format_hh_mm(sun.times.evening[1]);
  result.dusk = format_hh_mm(sun.times.evening[2]);
  result.day_length = format_hh_mm(sun.day_length);

  const DateTime moment = make_datetime(*date, static_cast<int>(hour), static_cast<int>(minute));
  const MoonView moon = moon_at(moment, place.gmt_difference, place.daylight_saving);
  // A point whatever the locale of the process.
  char age[32];
  const auto written = std::to_chars(age, age + sizeof age, moon.phase.age, std::chars_format::fixed, 2);
  result.moon_age.assign(age, written.ptr);
  result.phase = phase_name(moon.phase.phase, language_offset);
  result.picture = moon.picture;
  return result;
}

} // namespace dv
