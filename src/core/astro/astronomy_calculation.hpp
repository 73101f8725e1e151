#pragma once
// The astronomy dialog's calculation from the texts of its boxes: the checks in the dialog's order,
// then the sun times and the moon as the dialog shows them.
#include <optional>
#include <string>
#include <string_view>

#include "core/base/clock.hpp"
#include "core/base/language.hpp"
#include "core/base/locale.hpp"

namespace dv {

// The boxes as the user left them.
struct AstronomyInput {
  std::string longitude_degree, longitude_minute, longitude_second, longitude_direction;
  std::string latitude_degree, latitude_minute, latitude_second, latitude_direction;
  std::string gmt_difference;
  bool daylight_saving = false;
  std::string date;
  std::string hour;
  std::string minute;
};

enum class AstronomyOutcome {
  Computed,
  WrongLongitude, // "Falscher Längengrad": no number, or beyond 0..180
  WrongLatitude,  // "Falscher Breitengrad": no number, or beyond 0..90
  WrongDate,      // "Falsches Datum"
  WrongHours,     // "Falsche Stunden"
  WrongMinutes,   // "Falsche Minuten"
  NoSunTimes,     // the sun does not reach the heights asked for on that day: nothing is said
};

// The box a refusal is about.
enum class AstronomyBox {
  None,
  LongitudeDegree,
  LongitudeMinute,
  LongitudeSecond,
  LatitudeDegree,
  LatitudeMinute,
  LatitudeSecond,
  Date,
  Hour,
  Minute
};

// A refused input: which box and what the message says.
struct AstronomyRefusal {
  AstronomyOutcome outcome = AstronomyOutcome::Computed;
  AstronomyBox box = AstronomyBox::None;
  std::string message;
};

// The coordinate boxes: each empty or a number, the longitude 0..180 and the latitude 0..90;
// nothing when they are right.
std::optional<AstronomyRefusal> check_coordinates(const AstronomyInput& input);

// What the result boxes show; all empty unless the outcome is Computed.
struct AstronomyResult {
  AstronomyOutcome outcome = AstronomyOutcome::Computed;
  AstronomyBox refused_box = AstronomyBox::None;
  std::string message;                                 // what a refusal says; empty when computed or silent
  std::string dawn, sunrise, sunset, dusk, day_length; // "hh:mm"
  std::string moon_age;                                // days with two decimals, "5.07"
  std::string phase;                                   // the phase's name in the dialog's language
  int picture = 0;                                     // moon picture 1..41
};

// The message an outcome shows (for the coordinates its beginning), empty for the silent ones.
std::string_view astronomy_message(AstronomyOutcome outcome);

// `reference_year` completes dates typed without a year; `language` names the phase.
AstronomyResult calculate_astronomy(const AstronomyInput& input, const LocaleNames& names, int reference_year,
                                    Language language);

} // namespace dv
