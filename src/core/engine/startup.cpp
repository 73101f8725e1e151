/*
 * Handles what happens around a program start: reading switches, building captions, comparing
 * versions and listing missed events. joined_command_line and file_switch_value are counterparts:
 * the first puts quotes around a file value with blanks, the second takes them off again. The
 * captions, the version label and the number compared with the stored version come from
 * kProgramVersion. missed_events_text moves the engine's shared reference date while it expands
 * entries and puts the caller's value back before it builds the output.
 */
#include "core/engine/startup.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/base/number.hpp"
#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/base/version.hpp"
#include "core/engine/evaluate.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/yearly_date.hpp"

namespace dv {

bool has_switch(std::string_view command_line, std::string_view keyword) {
  return command_line.find(keyword) != std::string_view::npos;
}

std::optional<std::string> file_switch_value(std::string_view command_line) {
  constexpr std::string_view key = "/file=";
  const auto p = command_line.find(key);
  if (p == std::string_view::npos) return std::nullopt;
  const auto rest = command_line.substr(p + key.size());
  // Folder names with blanks are common: a value in double quotes is taken whole.
  if (!rest.empty() && rest.front() == '"') {
    // Without a closing quote the rest of the line is taken. Otherwise the length close - 1 leaves
    // out both quotes: for "a b" in quotes, close is 4 and three characters are copied.
    const auto close = rest.find('"', 1);
    return std::string(rest.substr(1, close == std::string_view::npos ? close : close - 1));
  }
  return std::string(rest.substr(0, rest.find(' ')));
}

void open_handed_over_file(Engine& engine, const std::string& file) {
  // The main file sits at index 1, so the list needs at least two elements before the assignment.
  if (engine.data_files.size() < 2) engine.data_files.resize(2);
  engine.data_files[1] = resolve_in_folder(engine.program_folder, file);
  engine.main_file_replaced = true;
}

std::string joined_command_line(const std::vector<std::string>& arguments) {
  constexpr std::string_view key = "/file=";
  std::string line;
  for (const std::string& argument : arguments) {
    // What a desktop launcher leaves of "/file=%f" when it has no file to give: no file named.
    if (argument == key) continue;
    if (!line.empty()) line += ' ';
    const auto p = argument.find(key);
    const std::string_view value =
        p == std::string::npos ? std::string_view() : std::string_view(argument).substr(p + key.size());
    // A blank was found, so the value is not empty and front() is valid. A value that already
    // starts with a quote is passed on unchanged, which avoids doubled quotes.
    if (value.find(' ') != std::string_view::npos && value.front() != '"')
      line += argument.substr(0, p + key.size()) + '"' + std::string(value) + '"';
    else
      line += argument;
  }
  return line;
}

std::optional<double> unload_seconds(std::string_view command_line) {
  if (!has_switch(command_line, "unload")) return std::nullopt;
  constexpr std::string_view key = "/unload=";
  const auto p = command_line.find(key);
  // The switch without an equals sign still counts as present: the limit is 0, not nothing.
  if (p == std::string_view::npos) return 0.0;
  return leading_number(command_line.substr(p + key.size()));
}

std::string dotted_version() {
  return std::to_string(kProgramVersion.major_part) + "." + std::to_string(kProgramVersion.minor_part) + "." +
         std::to_string(kProgramVersion.revision);
}

std::string auto_close_caption(double seconds, int tick_count) {
  // The fraction is dropped and tick 1 shows the full count: 10.7 seconds give 10 at tick 1 and 0
  // at tick 11.
  const double remaining = std::floor(seconds) - tick_count + 1;
  // The largest finite double prints as 309 digits here, so the buffer has room for it.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", remaining);
  return std::string("Dorvalen - Automatisches Schliessen in") + (remaining < 0 ? "" : " ") + digits +
         " Sekunden";
}

std::string main_window_caption() { return "Dorvalen - Version " + dotted_version() + " beta"; }
std::string version_label() { return "Version " + dotted_version() + " beta"; }

int current_version_number() {
  return static_cast<int>(leading_number(std::to_string(kProgramVersion.major_part) +
                                         std::to_string(kProgramVersion.minor_part) +
                                         std::to_string(kProgramVersion.revision)));
}

bool first_start_due(const std::optional<std::string>& stored_version, int current_version) {
  if (!stored_version) return true;
  try {
    return current_version > to_int16(leading_number(*stored_version));
  } catch (const NumberRangeError&) {
    // A stored number beyond any version we could have written counts as newer than ours.
    return leading_number(*stored_version) < 0;
  }
}

namespace {

// One calendar year back from the next anniversary of record_date.
Date previous_anniversary(const Engine& engine, Date record_date) {
  const Ymd a = to_ymd(next_anniversary(engine, record_date));
  const Feb29Day feb29 = engine.settings.Feb29InCommonYears;
  if (feb29 == Feb29Day::February28) {
    // Only the year comes from the next anniversary; month and day come from the record. For a 29
    // February record whose next anniversary is 28 February 2025, this leads back to 29 February
    // 2024, where reusing the 28 would be a day early.
    const Ymd r = to_ymd(record_date);
    return yearly_date(a.year - 1, r.month, r.day, feb29);
  }
  // Keeping day and month; 29 February becomes 28 February.
  const int day = (a.month == 2 && a.day == 29 && !is_leap_year(a.year - 1)) ? 28 : a.day;
  return make_date(a.year - 1, a.month, day);
}

} // namespace

std::string missed_events_text(Engine& engine, Date today) {
  struct Item {
    Date event;
    std::string text;
  };
  std::vector<Item> items;
  const Date saved_reference = engine.reference_date;
  engine.reference_date = today;
  for (int i = 1; i <= engine.missed_count; ++i) {
    const MissedEntry& m = engine.missed_list[static_cast<size_t>(i)];
    // Today remains the event date when the anniversary cannot be represented, so the entry is
    // still listed.
    Date event = today;
    try {
      event = previous_anniversary(engine, m.record_date);
    } catch (const DateRangeError&) {
    }
    engine.reference_date = event;
    // The expansion gets its own copy, so the date kept for sorting and printing stays as
    // computed.
    Date event_for_expansion = event;
    std::string text = expand_template(engine, m.template_text, m.record_date, event_for_expansion);
    // Each entry's anniversary is worked out with today as the reference date, not the previous
    // entry's event day.
    engine.reference_date = today;
    items.push_back({event, std::move(text)});
  }
  engine.reference_date = saved_reference;
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.event < b.event; });
  std::string out;
  for (const auto& it : items)
    out += std::string(trim_blanks(engine.locale->short_date(it.event))) + ": " +
           std::string(trim_blanks(it.text));
  return out;
}

} // namespace dv
