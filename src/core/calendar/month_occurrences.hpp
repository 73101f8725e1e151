#pragma once
// The calendar views' month with every repetition: each record on every day of the month on
// which the display shows it on its event day.
#include "core/calendar/month_entries.hpp"

namespace dv {

// Fills view.month_entries (emptied by the caller) from the files engine.data_files[1..count],
// each occurrence's text expanded as the display shows it on that day, records in reading order
// within a day. A record without the date its kind needs falls on today. `always` records, which
// have no day of their own, records with a wrong date and date texts that are no date in the year
// shown ("29.02." in a common year) are left out. reference_date is `today` again afterwards.
// False when a file could not be read to its end (what was placed stays), after the calendar
// error message.
bool collect_month_occurrences(Engine& engine, MonthView& view, Date today);

} // namespace dv
