#pragma once
// The list of places to choose a location from, read from "orte.dat" in the data folder.
#include <array>
#include <string>
#include <variant>

#include "core/base/prompts.hpp"
#include "core/base/text.hpp"

namespace dv {

// A field that is a number when it reads as one, else the text as read.
using PlaceField = std::variant<double, std::string>;

// The field as the dialogs show it: numbers as decimal text ("12", "7.5").
std::string field_text(const PlaceField& field);
// The field's value for a computation: the number, or the leading number of the text.
double field_number(const PlaceField& field);

struct Place {
  std::string name;
  PlaceField longitude_degrees = 0.0;
  PlaceField longitude_minutes = 0.0;
  PlaceField longitude_seconds = 0.0;
  std::string longitude_direction; // "O"/"o" east, anything else west
  PlaceField latitude_degrees = 0.0;
  PlaceField latitude_minutes = 0.0;
  PlaceField latitude_seconds = 0.0;
  std::string latitude_direction;  // "S"/"s" south, anything else north
  PlaceField gmt_difference = 0.0; // hours of local standard time ahead of universal time
  PlaceField height = 0.0;         // metres above sea level, for display only
};

inline constexpr int kMaxPlaces = 100;
inline constexpr const char* kPlacesFileName = "orte.dat";
inline constexpr const char* kPlacesErrorText = "Datei orte.dat nicht vorhanden oder Fehlerhaft";

struct PlacesTable {
  // Entry 0 is the location in force (from the settings), entries 1..place_count the file's places.
  std::array<Place, kMaxPlaces + 1> places;
  // The places actually read, which may be fewer than the file announces.
  int place_count = 0;
};

// Fills entries 1.. from "orte.dat" in `data_folder`. A missing or malformed file, or one that
// announces more than 100 places, shows "Datei orte.dat nicht vorhanden oder Fehlerhaft"; the places
// read before the fault stay. False after a fault.
bool read_places(PlacesTable& table, const std::string& data_folder, Prompts& prompts);
// The same from a reader already opened on the file's bytes.
bool read_places(PlacesTable& table, LineReader& lines, Prompts& prompts);

} // namespace dv
