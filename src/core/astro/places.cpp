/*
 * Turns a comma-separated list into places: a leading count, then eleven fields for each place.
 * FieldReader cuts the text into fields across line breaks, read_count takes the first one, and
 * read_place takes the next eleven in a fixed order. The overload of read_places with a folder
 * opens the file and hands its reader to the other overload, which fills the table and reports
 * faults through Prompts. field_text and field_number then give one field as text or as a number.
 */
#include "core/astro/places.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "core/base/number.hpp"
#include "core/base/text.hpp"

namespace dv {
namespace {

struct Field {
  std::string text;
  bool quoted = false;
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Sign, digits and at most one decimal point, nothing else.
bool reads_as_number(std::string_view text) {
  // At least one digit is needed, so "-7.5" and "5." pass, while "", "+", "." and "1e3" do not.
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9')
      digits = true;
    else if (text[i] == '.' && !point)
      point = true;
    else
      return false;
  }
  return digits;
}

// Comma-separated fields over the lines of a file; a line end also ends a field, blank lines hold
// none, and a quoted field may contain commas.
class FieldReader {
public:
  explicit FieldReader(LineReader& lines) : lines_(lines) {}

  std::optional<Field> next() {
    while (true) {
      while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
      // A comma at the very end of a line starts no further field: "a," gives one field, "a,,b"
      // three, the middle one empty.
      if (pos_ < line_.size()) break;
      std::string_view line;
      if (!lines_.next(line)) return std::nullopt;
      line_.assign(line);
      pos_ = 0;
    }
    Field field;
    if (line_[pos_] == '"') {
      field.quoted = true;
      const size_t close = line_.find('"', pos_ + 1);
      // Without a closing quote the field takes the rest of the line.
      field.text = line_.substr(pos_ + 1, close == std::string::npos ? std::string::npos : close - pos_ - 1);
      pos_ = close == std::string::npos ? line_.size() : close + 1;
      // Text between the closing quote and the next comma is dropped.
      const size_t comma = line_.find(',', pos_);
      pos_ = comma == std::string::npos ? line_.size() : comma + 1;
      return field;
    }
    const size_t comma = line_.find(',', pos_);
    size_t end = comma == std::string::npos ? line_.size() : comma;
    while (end > pos_ && is_blank(line_[end - 1])) --end;
    field.text = line_.substr(pos_, end - pos_);
    pos_ = comma == std::string::npos ? line_.size() : comma + 1;
    return field;
  }

private:
  LineReader& lines_;
  std::string line_;
  size_t pos_ = 0;
};

PlaceField to_place_field(Field field) {
  if (!field.quoted && reads_as_number(field.text)) return leading_number(field.text);
  return std::move(field.text);
}

std::optional<Place> read_place(FieldReader& reader) {
  std::array<Field, 11> f;
  // All eleven are collected before a Place is built, so a list that ends midway yields no
  // half-filled place.
  for (Field& field : f) {
    auto next = reader.next();
    if (!next) return std::nullopt;
    field = std::move(*next);
  }
  Place p;
  p.name = std::move(f[0].text);
  p.longitude_degrees = to_place_field(std::move(f[1]));
  p.longitude_minutes = to_place_field(std::move(f[2]));
  p.longitude_seconds = to_place_field(std::move(f[3]));
  p.longitude_direction = std::move(f[4].text);
  p.latitude_degrees = to_place_field(std::move(f[5]));
  p.latitude_minutes = to_place_field(std::move(f[6]));
  p.latitude_seconds = to_place_field(std::move(f[7]));
  p.latitude_direction = std::move(f[8].text);
  p.gmt_difference = to_place_field(std::move(f[9]));
  p.height = to_place_field(std::move(f[10]));
  return p;
}

// The announced count, or nothing when the first field is no whole number that fits.
std::optional<int> read_count(FieldReader& reader) {
  const auto field = reader.next();
  if (!field || !reads_as_number(trim_blanks(field->text))) return std::nullopt;
  try {
    return to_int16(leading_number(field->text));
  } catch (const NumberRangeError&) {
    return std::nullopt;
  }
}

} // namespace

std::string field_text(const PlaceField& field) {
  if (const auto* text = std::get_if<std::string>(&field)) return *text;
  char buffer[32];
  // Without a format, to_chars writes the shortest text that reads back as the same double, at
  // most 24 characters; it adds no terminator, hence the end pointer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(field));
  return std::string(buffer, result.ptr);
}

double field_number(const PlaceField& field) {
  if (const auto* text = std::get_if<std::string>(&field)) return leading_number(*text);
  return std::get<double>(field);
}

bool read_places(PlacesTable& table, const std::string& data_folder, Prompts& prompts) {
  LineReader lines;
  if (lines.open((std::filesystem::path(data_folder) / kPlacesFileName).string()))
    return read_places(table, lines, prompts);
  table.place_count = 0;
  prompts.message(kPlacesErrorText, Icon::Critical);
  return false;
}

bool read_places(PlacesTable& table, LineReader& lines, Prompts& prompts) {
  // Entries of an earlier reading stay in the array but no longer count.
  table.place_count = 0;
  const auto fail = [&] {
    prompts.message(kPlacesErrorText, Icon::Critical);
    return false;
  };
  FieldReader reader(lines);
  const auto count = read_count(reader);
  if (!count || *count < 0) return fail();
  for (int i = 1; i <= *count; ++i) {
    // Checked inside the loop, so an announced 101 still fills 100 places before it fails.
    if (i > kMaxPlaces) return fail();
    auto place = read_place(reader);
    if (!place) return fail();
    table.places[i] = std::move(*place);
    // Raised only once the entry is stored, so place_count covers complete places after a fault
    // too.
    table.place_count = i;
  }
  return true;
}

} // namespace dv
