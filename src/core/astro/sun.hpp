#pragma once
// Sunrise, sunset and the three twilights for one date and place, with a low-precision solar model.
#include <array>
#include <optional>
#include <string>

#include "core/base/date.hpp"
#include "core/base/language.hpp"

namespace dv {

// Radians per degree, as every astronomy calculation of the program uses it.
inline constexpr double degree_factor = 0.0174532925;

// Kinds 1..4 (index 0 unused): sunrise/sunset, civil, nautical and astronomical twilight.
// Times are clock times in whole minutes after midnight, 0..1439.
struct SunTimes {
  std::array<int, 5> morning{};
  std::array<int, 5> evening{};
  auto operator<=>(const SunTimes&) const = default;
};

// The times of `date` on the reference clock (universal time + 1 hour) at a place given in decimal
// degrees, longitude positive to the west, latitude positive to the north. Nothing on a day when
// the sun misses a zenith distance it should reach (polar night, southern midnight sun).
std::optional<SunTimes> sun_times(Date date, double longitude, double latitude);

// Hours after midnight as a clock time in whole minutes: 60 minutes carry into the next hour
// (5.999 gives 06:00), hours below 0 or from 24 on wrap around midnight.
int clock_minutes(double hours);

// Moves every time by `hours` (rounded to whole minutes), wrapping around midnight.
void shift_sun_times(SunTimes& times, double hours);

// Sunset minus sunrise, wrapped into 0..24 hours; in minutes.
int day_length(const SunTimes& times);

std::string format_hh_mm(int minutes, char separator = ':'); // "06:42"
std::string format_sun_time(int minutes, Language language); // "06.42 Uhr", "06:42"

} // namespace dv
