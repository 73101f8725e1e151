#pragma once
// The month list: the texts of a month's records day by day, as the month-list window and the
// command line show them.
#include <string>

#include "core/base/locale.hpp"
#include "core/calendar/month_entries.hpp"

namespace dv {

// "dd.: " (day, point, time separator, blank) of the date built from year, month and day, so a
// day the month lacks carries into the next month (29 February of a common year gives "01.: ").
std::string month_day_prefix(const LocaleNames& names, int year, int month, int day);

// One line "dd.: " + text + CR LF for each non-empty text of days 1 to 31, in order.
std::string month_list_text(const MonthView& view, const LocaleNames& names);

} // namespace dv
