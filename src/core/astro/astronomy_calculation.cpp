/*
 * Turns the texts of the astronomy boxes into the texts of the result boxes. The checks run in a
 * fixed order, coordinates, date, hour, minute, and the first failure ends the calculation with
 * one refusal. Only then are the sun times and the moon computed, both from the same converted
 * place. The coordinate check also stands alone, so a caller can test a place without calculating.
 */
#include "core/astro/astronomy_calculation.hpp"

#include <charconv>
#include <regex>

#include "core/astro/astronomy.hpp"
#include "core/base/date_box.hpp"
#include "core/base/number.hpp"

namespace dv {

namespace {

// The values are matched to the fields of TypedPlace by position, so both orders must change
// together. The conversion itself reports no error; check_coordinates is what rejects coordinate
// texts that are not numbers.
TypedPlace typed_place(const AstronomyInput& input) {
  return {leading_number(input.longitude_degree), leading_number(input.longitude_minute),
          leading_number(input.longitude_second), input.longitude_direction,
          leading_number(input.latitude_degree),  leading_number(input.latitude_minute),
          leading_number(input.latitude_second),  input.latitude_direction,
          leading_number(input.gmt_difference),   input.daylight_saving};
}

} // namespace

// The views point to string literals and stay valid after the call. Computed and NoSunTimes reach
// the default and give an empty text.
std::string_view astronomy_message(AstronomyOutcome outcome) {
  switch (outcome) {
  case AstronomyOutcome::WrongLongitude:
    return "Falscher Längengrad";
  case AstronomyOutcome::WrongLatitude:
    return "Falscher Breitengrad";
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

std::optional<AstronomyRefusal> check_coordinates(const AstronomyInput& input) {
  // An empty box counts as 0, as the boxes of a place without seconds are left.
  static const std::regex number(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)?\s*$)");
  struct Box {
    const std::string& text;
    AstronomyBox box;
    AstronomyOutcome outcome;
  };
  const Box boxes[] = {
      {input.longitude_degree, AstronomyBox::LongitudeDegree, AstronomyOutcome::WrongLongitude},
      {input.longitude_minute, AstronomyBox::LongitudeMinute, AstronomyOutcome::WrongLongitude},
      {input.longitude_second, AstronomyBox::LongitudeSecond, AstronomyOutcome::WrongLongitude},
      {input.latitude_degree, AstronomyBox::LatitudeDegree, AstronomyOutcome::WrongLatitude},
      {input.latitude_minute, AstronomyBox::LatitudeMinute, AstronomyOutcome::WrongLatitude},
      {input.latitude_second, AstronomyBox::LatitudeSecond, AstronomyOutcome::WrongLatitude},
  };
  // The whole text must match: "12.5", ".5" and "7." pass, while "12,5" and "7x" are refused. A
  // minus sign passes too and is left to the range checks. The table order decides which box is
  // named when several are wrong.
  for (const Box& b : boxes)
    if (!std::regex_match(b.text, number))
      return AstronomyRefusal{b.outcome, b.box,
                              std::string(astronomy_message(b.outcome)) + ": " + b.text + " ist keine Zahl"};
  const TypedPlace place = typed_place(input);
  // A range refusal names the degree box, whichever of the three boxes holds the excess.
  if (!longitude_in_range(place))
    return AstronomyRefusal{AstronomyOutcome::WrongLongitude, AstronomyBox::LongitudeDegree,
                            "Falscher Längengrad: nur 0° bis 180°"};
  if (!latitude_in_range(place))
    return AstronomyRefusal{AstronomyOutcome::WrongLatitude, AstronomyBox::LatitudeDegree,
                            "Falscher Breitengrad: nur 0° bis 90°"};
  return std::nullopt;
}

AstronomyResult calculate_astronomy(const AstronomyInput& input, const LocaleNames& names, int reference_year,
                                    Language language) {
  const TypedPlace place = typed_place(input);
  AstronomyResult result;
  // Writes into the shared result and returns a copy. It is used only before the result texts are
  // filled, so a refusal leaves them empty.
  const auto refuse = [&result](AstronomyOutcome outcome, AstronomyBox box = AstronomyBox::None,
                                std::string message = {}) {
    result.outcome = outcome;
    result.refused_box = box;
    result.message = message.empty() ? std::string(astronomy_message(outcome)) : message;
    return result;
  };
  if (const auto refusal = check_coordinates(input))
    return refuse(refusal->outcome, refusal->box, refusal->message);
  const auto date = parse_typed_date(input.date, names, reference_year);
  if (!date) return refuse(AstronomyOutcome::WrongDate, AstronomyBox::Date);
  const double hour = leading_number(input.hour);
  // The comparison is on the unrounded number: 23.5 is refused, while 22.7 passes and is cut to 22
  // when the moment is built. Minutes work the same way, with 59 as the limit.
  if (hour < 0 || hour > 23) return refuse(AstronomyOutcome::WrongHours, AstronomyBox::Hour);
  const double minute = leading_number(input.minute);
  if (minute < 0 || minute > 59) return refuse(AstronomyOutcome::WrongMinutes, AstronomyBox::Minute);

  const PlaceSunTimes sun = place_sun_times(place, *date);
  // Any failure of the sun calculation becomes the silent outcome: no box and no message. The moon
  // is then not computed either.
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
  // An age of 5.0712 is written as "5.07". to_chars adds no terminating NUL, so the end of the
  // text comes from the returned pointer. moon_phase keeps the age below 360 / 12.191, about
  // 29.53, so the buffer has ample room.
  const auto written = std::to_chars(age, age + sizeof age, moon.phase.age, std::chars_format::fixed, 2);
  result.moon_age.assign(age, written.ptr);
  result.phase = phase_name(moon.phase.phase, language);
  result.picture = moon.picture;
  return result;
}

} // namespace dv
