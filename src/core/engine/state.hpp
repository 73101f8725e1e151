#pragma once
// The program-wide state of the reminder engine. The program owns one; tests build their own.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/astro/sun.hpp"
#include "core/base/date.hpp"
#include "core/base/language.hpp"
#include "core/base/locale.hpp"
#include "core/base/prompts.hpp"
#include "core/settings/switches.hpp"
#include "core/settings/settings.hpp"

namespace dv {

inline constexpr int kMaxDataFiles = 100;
inline constexpr int kMissedEntries = 1000;

inline const std::array<std::string, 4> kErrorTexts = {
    "", "Falsches Datum in einem Datensatz, bitte korrigieren", "Datei nicht gefunden",
    "*** Datensatz hat falsches Datum ***"};

struct DisplayEntry {
  std::string text; // prefix followed by the expanded template
  int32_t color = 0;
  std::string group;
  Date sort_date;
  std::string prefix;
  // Days from the reference date to the event; -1 for records without an event day of their own
  // ("always", no date).
  int days_to_event = -1;
  // The occurrence_key of the event it tells of (of the reference day without an event day).
  std::string occurrence;
};

// A quick-entry text format: its label in the format list and the texts around the name.
struct EntryFormat {
  std::string label;
  std::string before;
  std::string after;
};

struct MissedEntry {
  std::string template_text; // not expanded
  Date record_date;
};

// The record being read between "<record>" and "</record>".
struct RecordState {
  Date record_date;
  Date event_date;
  std::string template_text;
  bool always = false;
  bool once = false;
  bool periodic = false;
  bool monthly = false;
  int16_t lead = 0; // not reset between records
  int16_t active_after = 0;
  int16_t repeat = 0;
  int16_t weekday_number = 1;
  int16_t day_of_month = 1;
  int16_t week_number = 0;
  int32_t color = 0;
  int32_t background = 0; // not reset between records
  int16_t priority = 1;
  std::string group;
  bool no_date = true;
  bool due = false;
  bool event_today = false;
  bool missed = false;
  int16_t weekday_check_month = 0; // not reset between records
  // What the record's display entry takes when it is due: its sort date and the wrong-date
  // markers in front of its text.
  Date sort_date;
  std::string prefix;
};

struct Engine {
  Engine(Settings& s, Prompts& p, const LocaleNames& names = german_names())
      : settings(s), prompts(p), locale(&names) {}

  Settings& settings;
  Prompts& prompts;
  const LocaleNames* locale;

  Date reference_date;
  std::string last_start_date = "01.01.1980";
  std::vector<std::string> data_files = std::vector<std::string>(2); // index 1.. used
  int data_file_count = 1;
  bool daylight_flag = false;
  Date next_day_change;
  Language language = Language::German;
  // Where file names without a folder live (the data folder).
  std::string program_folder;
  // The program's switches.
  Switches switches;

  // Display list: entries 1..next_entry-1 used; it grows with the due records (see current_entry).
  std::vector<DisplayEntry> display = std::vector<DisplayEntry>(2);
  int next_entry = 1;
  // Missed list: entries 1..missed_count used.
  std::vector<MissedEntry> missed_list = std::vector<MissedEntry>(kMissedEntries + 1);
  int missed_count = 0;

  std::vector<std::string> group_list; // index 0 unused
  bool event_today_seen = false;
  bool quiet_expansion = false;
  // Sun times of the last successful computation; the sun placeholders fall back on them.
  SunTimes last_sun_times;
  bool lead_time_override = false;
  int16_t days_ahead = 0;

  // Reader position, for the syntax-error message.
  std::string current_file_name;
  int lines_read = 0;
  // Lines of the current file whose messages an earlier pass over it has shown already.
  int lines_reported = 0;
  bool file_read = false;

  RecordState record;

  // The quick-entry text formats of birthdays and appointments, loaded at start-up; nothing when
  // the format file is missing.
  std::optional<std::vector<EntryFormat>> birthday_formats;
  std::optional<std::vector<EntryFormat>> appointment_formats;
  // A new data file became the main file: "/file=" no longer names it for the rest of the run.
  bool main_file_replaced = false;

  // Conversions every evaluated record needs, redone only when their source changes: callers
  // set reference_date and last_start_date directly, so each is keyed by the value it came from.
  struct DateCache {
    bool reference_known = false;
    Date reference;
    Ymd reference_ymd;
    // The last record date converted: the sort key and the evaluation both need it.
    bool record_known = false;
    Date record;
    Ymd record_ymd;
    // The record date's day and month in the reference year: the sort key, the event date and the
    // missed test all start from it.
    bool this_year_known = false;
    Date this_year_record;
    Date this_year_reference;
    Date this_year;
    Feb29Day this_year_feb29 = Feb29Day::March1;
    bool last_start_known = false;
    std::string last_start_text;
    int last_start_year = 0;
    std::optional<Date> last_start;
  };
  mutable DateCache date_cache;
};

// The display-list entry that the record being read fills, entry `next_entry`; the list grows to
// hold it, so every due record has its place.
inline DisplayEntry& current_entry(Engine& engine) {
  const auto index = static_cast<size_t>(engine.next_entry);
  if (engine.display.size() <= index) engine.display.resize(index + 1);
  return engine.display[index];
}

} // namespace dv
