/*
 * Turns the texts of the options fields into settings. take_option_fields works in two passes: the
 * first checks the coordinates listed in a table and collects the numbers in a local array, the
 * second stores them, so a refused field leaves the settings untouched. The other fields are
 * copied unchecked, except the interval, which is brought into range instead of being refused.
 */
#include "core/settings/option_fields.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/base/number.hpp"

namespace dv {

namespace {

// Member pointers tie a text field to the setting it fills, so one loop can check the coordinates
// and another can store them.
struct Coordinate {
  const char* name;
  const std::string OptionFields::*field;
  int32_t Settings::*setting;
  int32_t highest;
};

// Also the order of checking: with several wrong fields the message names the one listed first.
const std::array<Coordinate, 6> kCoordinates = {{
    {"Längengrad (Grad)", &OptionFields::longitude_degree, &Settings::longitude_degree, 180},
    {"Längengrad (Minuten)", &OptionFields::longitude_minute, &Settings::longitude_minute, 59},
    {"Längengrad (Sekunden)", &OptionFields::longitude_second, &Settings::longitude_second, 59},
    {"Breitengrad (Grad)", &OptionFields::latitude_degree, &Settings::latitude_degree, 90},
    {"Breitengrad (Minuten)", &OptionFields::latitude_minute, &Settings::latitude_minute, 59},
    {"Breitengrad (Sekunden)", &OptionFields::latitude_second, &Settings::latitude_second, 59},
}};

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Digits only (blanks around them allowed), within 0..highest.
std::optional<int32_t> whole_number(std::string_view text, int32_t highest) {
  text = trimmed(text);
  // from_chars accepts a minus sign but no plus sign, so a plus is taken off here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit: "12a" and "12.5" leave end before
  // the end of the text and are refused. A number beyond 32 bits is reported through error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value > highest) return std::nullopt;
  return value;
}

} // namespace

std::string height_text(const PlaceField& height) {
  const double metres = field_number(height);
  return (metres >= 0 ? " " : "") + field_text(metres);
}

int32_t interval_minutes(std::string_view text) {
  // Rounded down before the test, so 0.5 becomes 0 and gives 60, while 7.9 gives 7.
  const double minutes = std::floor(leading_number(text));
  if (minutes <= 0) return 60;
  // Must come before the cast: converting a double that int32_t cannot hold is undefined.
  if (minutes > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(minutes);
}

std::optional<std::string> take_option_fields(const OptionFields& fields, Settings& settings) {
  std::array<int32_t, kCoordinates.size()> values{};
  for (size_t i = 0; i < kCoordinates.size(); ++i) {
    const Coordinate& c = kCoordinates[i];
    const auto value = whole_number(fields.*c.field, c.highest);
    if (!value)
      return "Bitte bei " + std::string(c.name) + " eine ganze Zahl von 0 bis " + std::to_string(c.highest) +
             " eingeben.";
    values[i] = *value;
  }
  for (size_t i = 0; i < kCoordinates.size(); ++i) settings.*kCoordinates[i].setting = values[i];

  settings.DataFilename = fields.data_file;
  settings.EditorFilename = fields.editor;
  settings.TextFilename = fields.text_file;
  settings.SoundFile = fields.sound_file;
  settings.location = fields.location;
  settings.longitude_direction = fields.longitude_direction;
  settings.latitude_direction = fields.latitude_direction;
  settings.diff_to_gmt = fields.diff_to_gmt;
  settings.NN = fields.height;
  settings.Intervall = interval_minutes(fields.interval);
  return std::nullopt;
}

} // namespace dv
