#pragma once
// Which records fall on which day of one month, for the overview calendar and the month list.
// Records are read again with a reader of their own: every record but a once record counts as
// yearly on the day and month of its date; lead times and weekday rules play no part.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.hpp"
#include "core/engine/state.hpp"

namespace dv {

// The month both calendar views show, and the expanded texts of its records by day (1..31), every
// record of a day in reading order. A record whose expansion failed leaves an empty text.
struct MonthView {
  int view_month = 1;
  int view_year = 2000;
  std::array<std::vector<std::string>, 32> month_entries;
};

// Moves the month shown by `months`: 1 or -1 for the month buttons, 12 or -12 for the year buttons.
void move_view_month(MonthView& view, int months);

// First line of the message that ends a month run early.
inline constexpr std::string_view kCalendarErrorText = "Fehler in der Kalenderansicht";

// With the setting `CalendarRepeats` every occurrence is placed instead (month_occurrences.hpp).
// Without it: fills view.month_entries for view_month/view_year from the files engine.data_files[1..count]
// (the linked files as the last display build found them; add_file lines are not followed), each
// file read once for the whole month. Each placed record's template is expanded as on its day of
// the month shown, with reference_date set to that day; reference_date is `today` again
// afterwards, whatever happened. A file that cannot be opened, a date that is no date or a tag
// line that cannot be split ends the run with the calendar error message; what was placed before
// stays. Returns whether the run went through.
bool collect_month_entries(Engine& engine, MonthView& view, Date today);

// The calendar error message with its request to tell the author.
void report_calendar_error(Prompts& prompts);

} // namespace dv
