#pragma once
// The occurrences of the records of the main file and its linked files in a window of days, each
// with its text as the display shows it on that day, for calendars outside the program.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/date.hpp"
#include "core/engine/state.hpp"

namespace dv {

// The window an export covers unless told otherwise: 30 days back to 730 days ahead.
inline constexpr int kExportDaysBack = 30;
inline constexpr int kExportDays = kExportDaysBack + 730 + 1;

struct CalendarEvent {
  Date date;
  std::string text;  // the expanded template, lines joined by CR LF
  std::string group; // the group heading; empty without groups
  // Days before the event of its alarms, furthest first: the reminder stages of its group, else
  // the lead time (none for 0).
  std::vector<int> alarms;
  std::string uid;         // event_uid: the record's place, the day and the publisher
  std::string earlier_uid; // what earlier versions wrote for it (earlier_event_uid)
};

struct CalendarEvents {
  std::vector<CalendarEvent> events;
  int undated_records = 0;  // left out: a wrong date or none
  int textless_records = 0; // with occurrences left out for a blank text
};

// The occurrences on days from..from+days-1 of every record of engine.data_files[1..count] (the
// files the last display build found), in reading order, each record's occurrences by date.
// Dates and expansions are taken as the display takes them, with the reference date set to the
// occurrence's day. `always` records are no events and are left out, so are occurrences whose
// text is blank. An unreadable file adds nothing. The UIDs carry `publisher`. Shows no message.
CalendarEvents collect_calendar_events(const Engine& engine, Date from, int days,
                                       const std::string& publisher);

// Whether engine.data_files[1] is the main file of the settings (DataFilename in the data
// folder), not a file opened for a look: only that one is published.
bool shows_configured_main_file(const Engine& engine);

// The message about the records left out; empty when there are none.
std::string undated_records_text(int count, Language language);
// The message about the records left out for a blank text; empty when there are none.
std::string textless_records_text(int count, Language language);

} // namespace dv
