#pragma once
// What the options dialog's OK takes over from its text fields into the settings.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/astro/places.hpp"
#include "core/settings/settings.hpp"

namespace dv {

struct OptionFields {
  std::string data_file;  // "Start Daten Datei:"
  std::string editor;     // "Standard Text Editor:"
  std::string text_file;  // "Einfüg Text Datei:"
  std::string sound_file; // the sound page's file field
  std::string location;   // "Ort:"
  std::string longitude_degree, longitude_minute, longitude_second, longitude_direction;
  std::string latitude_degree, latitude_minute, latitude_second, latitude_direction;
  std::string diff_to_gmt; // time zone, hours east of GMT
  std::string height;      // kept as typed, blank included
  std::string interval;    // minutes between refreshes
};

// A place's height as the height field shows it: the number, with a blank before it when not negative.
std::string height_text(const PlaceField& height);

// `Intervall` from its field: the integer part of its leading number; 60 when that is 0 or less.
// More than 32 bits hold gives the largest interval there is.
int32_t interval_minutes(std::string_view text);

// Takes the fields into `settings`. The six coordinate numbers must be whole numbers in their range
// (longitude degrees 0 to 180, latitude degrees 0 to 90, minutes and seconds 0 to 59); the first
// field that is not refuses them all: nothing changes and the result is the message naming it.
std::optional<std::string> take_option_fields(const OptionFields& fields, Settings& settings);

} // namespace dv
