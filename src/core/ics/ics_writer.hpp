#pragma once
// Calendar events as an iCalendar document: all-day events, no time zone.
#include <span>
#include <string>

#include "core/base/clock.hpp"
#include "core/ics/calendar_events.hpp"

namespace dv {

// A VCALENDAR with one all-day VEVENT per event: SUMMARY the first line of its text, DESCRIPTION
// the whole text when it has more lines, CATEGORIES the group, a display alarm for each of its
// alarm days; transparent (free time). Control characters but the tab are left out of the texts.
// `stamp` is the DTSTAMP, a UTC date-time such as "20261218T120000Z". Lines end in CR LF and are
// folded at 75 octets.
std::string write_ics(std::span<const CalendarEvent> events, const std::string& stamp);

// A UTC moment as DTSTAMP writes it, "20261218T120000Z".
std::string ics_stamp(DateTime utc);

} // namespace dv
