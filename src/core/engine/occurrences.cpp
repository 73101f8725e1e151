#include "core/engine/occurrences.hpp"

#include <algorithm>

#include "core/engine/record_parser.hpp"
#include "core/engine/yearly_date.hpp"

namespace dv {
namespace {

// The rule that gives the display's event date: the last of these that the record names wins.
enum class EventRule { Yearly, MonthlyDay, MonthlyWeekday, Periodic };

EventRule event_rule(const Record& r) {
  if (names_kind(r, Recurrence::Periodic) && r.repeat > 0) return EventRule::Periodic;
  if (names_kind(r, Recurrence::MonthlyDay))
    return r.week > 0 ? EventRule::MonthlyWeekday : EventRule::MonthlyDay;
  return EventRule::Yearly;
}

// A record without a date, or with one that does not read in this year, takes the reference day.
Date record_date_on(const Record& r, Date reference) {
  return dated_value(r.date, year_of(reference)).value_or(reference);
}

// The n-th weekday of the month that begins on first_of_month; a fifth weekday the month lacks
// carries into the next month.
Date nth_weekday(const Record& r, Date first_of_month) {
  const int w = weekday(first_of_month);
  int day = r.weekday < w ? r.weekday - w + 8 : r.weekday - w + 1;
  if (r.week > 1) day += 7 * (r.week - 1);
  const Ymd f = to_ymd(first_of_month);
  return make_date(f.year, f.month, day);
}

Date first_of_month(int year, int month) { return make_date(year, month, 1); }

bool is_occurrence(const Record& r, Date day, const OccurrenceContext& context, Occurrence& out) {
  const EventOn event = event_on(r, day, context);
  out = {day, event.record_date, event.event_date};
  if (recurrence(r) == Recurrence::Always) return true;
  if (!event.has_event || event.event_date != day) return false;
  return !names_kind(r, Recurrence::Once) || event.record_date == day;
}

// The days that may be occurrences: the days the record's own dates give, and where its date
// reads as the reference day, every day.
std::vector<Date> candidates(const Record& r, Date from, Date to) {
  std::vector<Date> days;
  const auto every_day = [&](Date a, Date b) {
    for (Date d = a; d <= b; d = d + 1) days.push_back(d);
  };
  if (recurrence(r) == Recurrence::Always) {
    every_day(from, to);
    return days;
  }
  const bool once = names_kind(r, Recurrence::Once);
  const EventRule rule = event_rule(r);
  if (!once && (rule == EventRule::MonthlyDay || rule == EventRule::MonthlyWeekday)) {
    // The event date is in the reference day's month or the next: a day of the window is an
    // event day only when one of these two lands on it.
    for (Ymd m = to_ymd(first_of_month(year_of(from), month_of(from))); make_date(m.year, m.month, 1) <= to;
         m = to_ymd(make_date(m.year, m.month + 1, 1))) {
      for (int next = 0; next < 2; ++next) {
        try {
          const Date d = rule == EventRule::MonthlyDay
                             ? make_date(m.year, m.month + next, r.day_of_month)
                             : nth_weekday(r, first_of_month(m.year, m.month + next));
          if (year_of(d) == m.year && month_of(d) == m.month) days.push_back(d);
        } catch (const DateRangeError&) {
        }
      }
    }
    return days;
  }
  for (int year = year_of(from); year <= year_of(to); ++year) {
    const Date a = std::max(from, make_date(year, 1, 1));
    const Date b = std::min(to, make_date(year, 12, 31));
    const auto date = dated_value(r.date, year);
    if (!date) {
      every_day(a, b);
      continue;
    }
    if (once) {
      days.push_back(*date);
    } else if (rule == EventRule::Periodic) {
      Date d = *date;
      if (d < a) d = d + ((a - d) + r.repeat - 1) / r.repeat * r.repeat;
      for (; d <= b; d = d + r.repeat) days.push_back(d);
    } else {
      // Both days a 29 February may fall on; the evaluation keeps the one the settings choose.
      const Ymd ymd = to_ymd(*date);
      try {
        days.push_back(yearly_date(year, ymd.month, ymd.day, Feb29Day::March1));
        days.push_back(yearly_date(year, ymd.month, ymd.day, Feb29Day::February28));
      } catch (const DateRangeError&) {
      }
    }
  }
  return days;
}

} // namespace

EventOn event_on(const Record& r, Date reference, const OccurrenceContext& context) {
  EventOn out;
  out.record_date = record_date_on(r, reference);
  out.event_date = reference;
  const Ymd t = to_ymd(reference);
  // A step that leaves the supported years is skipped, as the display skips it.
  try {
    const Ymd rd = to_ymd(out.record_date);
    Date a = yearly_date(t.year, rd.month, rd.day, context.feb29);
    if (a < reference) a = yearly_date(t.year + 1, rd.month, rd.day, context.feb29);
    out.event_date = a;
  } catch (const DateRangeError&) {
  }
  if (names_kind(r, Recurrence::MonthlyDay)) {
    try {
      if (r.week > 0) {
        Date d = nth_weekday(r, first_of_month(t.year, t.month));
        // A month without an n-th such weekday has no event this month.
        out.has_event = month_of(d) == t.month;
        if (d < reference) d = nth_weekday(r, first_of_month(t.year, t.month + 1));
        out.event_date = d;
      } else {
        Date d = make_date(t.year, t.month, r.day_of_month);
        if (d < reference) d = make_date(t.year, t.month + 1, r.day_of_month);
        out.event_date = d;
      }
    } catch (const DateRangeError&) {
      if (r.week > 0) out.has_event = false;
    }
  }
  if (names_kind(r, Recurrence::Periodic) && r.repeat > 0) {
    Date d = out.record_date;
    if (d < reference) d = d + ((reference - d) + r.repeat - 1) / r.repeat * r.repeat;
    if (in_range(d)) out.event_date = d;
  }
  return out;
}

std::vector<Occurrence> occurrences(const Record& record, Date from, Date to,
                                    const OccurrenceContext& context) {
  from = std::max(from, Date(kFirstSerial));
  to = std::min(to, Date(kLastSerial));
  std::vector<Occurrence> out;
  if (to < from) return out;
  std::vector<Date> days = candidates(record, from, to);
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  Occurrence o;
  for (const Date day : days)
    if (day >= from && day <= to && is_occurrence(record, day, context, o)) out.push_back(o);
  return out;
}

bool needs_date(const Record& record) {
  const Recurrence kind = recurrence(record);
  return kind != Recurrence::Always && kind != Recurrence::MonthlyDay && kind != Recurrence::MonthlyWeekday;
}

} // namespace dv
