#pragma once
// One record of a record file as its lines state it, before any evaluation.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace dv {

// How a record recurs. Monthly records fall on a day of the month or on the n-th weekday.
enum class Recurrence { Yearly, Always, Once, Periodic, MonthlyDay, MonthlyWeekday };

// The value of the record's last "date" line. A text is kept as written: a day and month without
// a year take the year they are read in, so whether it is a date can depend on that year.
struct RecordDate {
  enum class Kind {
    None,   // no date line: the record falls on the day it is read
    Empty,  // "<date=>": the same day, but the record counts as dated
    Serial, // a serial day number
    Text,   // a date text
    Wrong,  // a value that is no date in any year
  };
  Kind kind = Kind::None;
  std::string text; // the value as written
  int32_t serial = 0;
  bool operator==(const RecordDate&) const = default;
};

struct Record {
  RecordDate date;
  // The kinds named by "active" lines in effect at the record's end, in the order of their lines
  // (a kind named before the record's "<record>" line can carry into it). A "monthly" line is
  // MonthlyDay here; `week` decides which monthly rule applies.
  std::vector<Recurrence> active;
  int16_t repeat = 0;       // periodic_repeat, days
  int16_t day_of_month = 1; // active_day as a number
  int16_t weekday = 1;      // active_day as a day name, Sunday = 1
  int16_t week = 0;         // active_week
  int16_t lead = 0;         // active_before, carried over from the record before when not given
  bool lead_given = false;  // an active_before line inside this record
  int16_t active_after = 0;
  int32_t color = 0;
  int32_t background = 0; // carried over like the lead time
  int16_t priority = 1;
  std::string group; // as the group list writes it; empty for none
  // The template: every line no tag takes, trimmed, each followed by CR LF.
  std::string template_text;
  // The record's lines between its marks, trimmed and each followed by LF: what the record says.
  std::string content;
  int first_line = 0; // of "<record>"; 0 when the record has none
  int last_line = 0;  // of "</record>"
  bool operator==(const Record&) const = default;
};

bool names_kind(const Record& r, Recurrence kind);

// The kind the display evaluates the record by: always over once, once over periodic (with a
// positive repeat), periodic over monthly, and yearly when no line names another.
Recurrence recurrence(const Record& r);

std::ostream& operator<<(std::ostream& out, Recurrence kind);
std::ostream& operator<<(std::ostream& out, const RecordDate& date);
std::ostream& operator<<(std::ostream& out, const Record& r);

} // namespace dv
