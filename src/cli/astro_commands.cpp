// Commands that need no record files: sun, moon, holidays and the church year.
#include <cstdio>
#include <regex>

#include "cli/commands.hpp"
#include "cli/output.hpp"
#include "cli/session.hpp"
#include "core/astro/astronomy.hpp"
#include "core/astro/church_year.hpp"
#include "core/astro/holidays.hpp"
#include "core/base/number.hpp"
#include "core/strings/catalogue.hpp"
#include "core/strings/string_table.hpp"

namespace dv::cli {

namespace {

// The parts stay as typed, each with its own decimals; minutes and seconds are not folded into the
// degrees here.
struct Angle {
  double degree = 0, minute = 0, second = 0;
  std::string direction;
};

// DEG[:MIN[:SEC]] followed by one of the two direction letters.
Angle parse_angle(const std::string& text, const char* directions, const char* option) {
  // "12:30.5O" gives degree 12, minute 30.5, second 0 and direction O. Only the form is checked
  // here; place_sun_times reports values out of range.
  static const std::regex form(R"(^(\d+(?:\.\d+)?)(?::(\d+(?:\.\d+)?))?(?::(\d+(?:\.\d+)?))?([A-Za-z])$)");
  std::smatch m;
  const std::string letter = text.empty() ? "" : std::string(1, text.back());
  // The form is tested first: it needs a digit and a letter, so back() is never reached with an
  // empty text. The form takes any letter, but the search is case-sensitive, so "12o" is refused
  // for a longitude.
  if (!std::regex_match(text, m, form) || std::string(directions).find(text.back()) == std::string::npos)
    throw UsageError(std::string("--") + option + " takes DEG[:MIN[:SEC]] followed by " + directions[0] +
                     " or " + directions[1]);
  Angle a;
  a.degree = std::stod(m[1]);
  // A part left out has no match, and stod would throw on its empty text, so it counts as 0.
  a.minute = m[2].matched ? std::stod(m[2]) : 0;
  a.second = m[3].matched ? std::stod(m[3]) : 0;
  a.direction = letter;
  return a;
}

// The whole text must fit the form, because stod alone would read "1h" as 1. A sign and decimals
// are allowed: "+5.5" gives 5.5.
double parse_hours(const std::string& text) {
  static const std::regex form(R"(^[+-]?\d+(?:\.\d+)?$)");
  if (!std::regex_match(text, form)) throw UsageError("--gmt takes a number of hours");
  return std::stod(text);
}

// Turns a missing option into a usage error that names it, so callers can parse the value at once.
std::string required(const Options& options, const char* name) {
  const auto v = options.value(name);
  if (!v) throw UsageError(std::string("--") + name + " is required");
  return *v;
}

// The lines of a year list, in the language of the command line's texts.
int print_lines(const std::vector<std::string>& lines, const Options& options) {
  for (const auto& l : lines) print_line(translated_message(interface_language(options), l));
  return 0;
}

// The calculations hold for 1901-2098 only; an empty list would look like a year without holidays.
int refuse_year(const Options& options) {
  // Returns 1 instead of throwing: the command was typed correctly, only the year lies outside the
  // calculation.
  write_to(stderr,
           text_in(interface_language(options),
                   "Feiertage und kirchliche Sonntage werden nur für die Jahre 1901 bis 2098 berechnet") +
               "\n");
  return 1;
}

// At most four digits, so stoi cannot overflow. No century is added: "99" is the year 99.
int parse_year(const std::string& text) {
  static const std::regex form(R"(^\d{1,4}$)");
  if (!std::regex_match(text, form)) throw UsageError("not a year: " + text);
  return std::stoi(text);
}

} // namespace

// Wrongly typed options end in a UsageError, while a place out of range or a day without sunrise
// is a result of the calculation and returns 1.
int command_sun(const Options& options) {
  check_options(options, with_common({"date", "longitude", "latitude", "gmt", "dst"}), 0, 0);
  const Date date = parse_cli_date(required(options, "date"));
  // East is written O, so "12E" is refused.
  const Angle lon = parse_angle(required(options, "longitude"), "OW", "longitude");
  const Angle lat = parse_angle(required(options, "latitude"), "NS", "latitude");
  // Filled by position, so the values must follow the field order of TypedPlace: longitude,
  // latitude, hours, daylight saving.
  TypedPlace place{lon.degree,        lon.minute,    lon.second,
                   lon.direction,     lat.degree,    lat.minute,
                   lat.second,        lat.direction, parse_hours(required(options, "gmt")),
                   options.has("dst")};
  const PlaceSunTimes result = place_sun_times(place, date);
  if (result.outcome == SunOutcome::OutOfRange) {
    write_to(stderr, "Longitude must lie within 0..180 and latitude within 0..90 degrees\n");
    return 1;
  }
  if (result.outcome == SunOutcome::NoSunTimes) {
    write_to(stderr, "The sun does not rise or set on this day at this place\n");
    return 1;
  }
  // Reached only after both failed outcomes have returned. Morning and evening share their
  // indexes: 1 is sunrise and sunset, 2 to 4 are the three pairs of dawn and dusk.
  const SunTimes& t = result.times;
  const std::pair<const char*, int> rows[] = {
      {"sunrise", t.morning[1]}, {"sunset", t.evening[1]}, {"dawn1", t.morning[2]},
      {"dusk1", t.evening[2]},   {"dawn2", t.morning[3]},  {"dusk2", t.evening[3]},
      {"dawn3", t.morning[4]},   {"dusk3", t.evening[4]},  {"length", result.day_length}};
  for (const auto& [name, minutes] : rows) print_line(std::string(name) + " " + format_hh_mm(minutes));
  return 0;
}

int command_moon(const Options& options) {
  check_options(options, with_common({"at", "gmt", "dst"}), 0, 0);
  const std::string at = required(options, "at");
  // The date is only split off here; parse_cli_date judges it. The hour may have one digit, the
  // minute needs two.
  static const std::regex form(R"(^(\S+) (\d{1,2}):(\d{2})$)");
  std::smatch m;
  if (!std::regex_match(at, m, form)) throw UsageError("--at takes \"YYYY-MM-DD HH:MM\"");
  const int hour = std::stoi(m[2]), minute = std::stoi(m[3]);
  // Two digits still allow 24 to 99, so "24:00" is refused here.
  if (hour > 23 || minute > 59) throw UsageError("--at: no such time of day");
  const DateTime moment = make_datetime(parse_cli_date(m[1]), hour, minute);
  const MoonView view = moon_at(moment, parse_hours(required(options, "gmt")), options.has("dst"));
  char age[32];
  std::snprintf(age, sizeof age, "age %.2f\n", view.phase.age);
  // The brackets make a std::string first; without them two character arrays would be added, which
  // does not compile.
  print(age + ("phase " + phase_name(view.phase.phase, interface_language(options))) + "\npicture " +
        std::to_string(view.picture) + "\n");
  return 0;
}

// parse_year lets 0 to 9999 through, so the supported range must be checked before the list is
// built.
int command_holidays(const Options& options) {
  check_options(options, with_common({}), 1, 1);
  const int year = parse_year(options.positional[0]);
  if (!holiday_year_supported(year)) return refuse_year(options);
  return print_lines(holiday_list(year, locale_names(options)), options);
}

int command_church(const Options& options) {
  check_options(options, with_common({}), 1, 1);
  const int year = parse_year(options.positional[0]);
  if (!holiday_year_supported(year)) return refuse_year(options);
  return print_lines(church_year_list(year, locale_names(options)), options);
}

// Takes a date instead of a year and returns 0 once that date has been read.
int command_holiday(const Options& options) {
  check_options(options, with_common({}), 1, 1);
  print_line(text_in(interface_language(options), holiday_name_of(parse_cli_date(options.positional[0]))));
  return 0;
}

} // namespace dv::cli
