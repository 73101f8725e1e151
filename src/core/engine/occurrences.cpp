#include "core/engine/occurrences.hpp"

#include <algorithm>

#include "core/base/text.hpp"
#include "core/engine/record_parser.hpp"
#include "core/engine/yearly_date.hpp"

namespace dv {
namespace {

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
  if (!event.has_event || event.event_date != day) return false;
  return !names_kind(r, Recurrence::Once) || event.record_date == day;
}

// A record that names no monthly rule falls on its dates themselves: its yearly date, its once
// date, the steps of its period (a once record on the step it starts with) or, without a date
// that reads in the year, on every day. No day needs the evaluation asked again.
void dated_occurrences(const Record& r, Date from, Date to, Feb29Day feb29, std::vector<Occurrence>& out) {
  const bool once = names_kind(r, Recurrence::Once);
  const bool periodic = names_kind(r, Recurrence::Periodic) && r.repeat > 0;
  for (int year = year_of(from); year <= year_of(to); ++year) {
    const Date a = std::max(from, make_date(year, 1, 1));
    const Date b = std::min(to, make_date(year, 12, 31));
    const auto date = dated_value(r.date, year);
    if (!date) {
      for (Date d = a; d <= b; d = d + 1) out.push_back({d, d, d});
      continue;
    }
    const auto add = [&](Date d) {
      if (d >= a && d <= b) out.push_back({d, *date, d});
    };
    if (once) {
      add(*date);
    } else if (periodic) {
      Date d = *date;
      if (d < a) d = d + ((a - d) + r.repeat - 1) / r.repeat * r.repeat;
      for (; d <= b; d = d + r.repeat) add(d);
    } else {
      const Ymd ymd = to_ymd(*date);
      add(yearly_date(year, ymd.month, ymd.day, feb29));
    }
  }
}

// The days a monthly record's event date can land on in the window: it is in the reference day's
// month or the next, so a day of the window is an event day only when one of these two is that day.
std::vector<Date> monthly_candidates(const Record& r, Date from, Date to) {
  std::vector<Date> days;
  for (Ymd m = to_ymd(first_of_month(year_of(from), month_of(from))); make_date(m.year, m.month, 1) <= to;
       m = to_ymd(make_date(m.year, m.month + 1, 1))) {
    for (int next = 0; next < 2; ++next) {
      try {
        const Date d = r.week > 0 ? nth_weekday(r, first_of_month(m.year, m.month + next))
                                  : make_date(m.year, m.month + next, r.day_of_month);
        if (year_of(d) == m.year && month_of(d) == m.month) days.push_back(d);
      } catch (const DateRangeError&) {
      }
    }
  }
  return days;
}

// The days that may be occurrences of a monthly record: those its monthly rule gives, and for a
// record that mixes in another kind, those that kind gives.
std::vector<Date> candidates(const Record& r, Date from, Date to, Feb29Day feb29) {
  std::vector<Date> days;
  if (!names_kind(r, Recurrence::Once)) days = monthly_candidates(r, from, to);
  Record dated = r;
  std::erase(dated.active, Recurrence::MonthlyDay);
  std::vector<Occurrence> own;
  if (dated.active.size() > 0) {
    try {
      dated_occurrences(dated, from, to, feb29, own);
    } catch (const DateRangeError&) {
    }
  }
  for (const Occurrence& o : own) days.push_back(o.day);
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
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
  if (recurrence(record) == Recurrence::Always) {
    for (Date day = from; day <= to; day = day + 1) {
      const EventOn event = event_on(record, day, context);
      out.push_back({day, event.record_date, event.event_date});
    }
    return out;
  }
  if (!names_kind(record, Recurrence::MonthlyDay)) {
    try {
      dated_occurrences(record, from, to, context.feb29, out);
    } catch (const DateRangeError&) {
      // Only the last days of the supported years lead beyond them.
    }
    return out;
  }
  Occurrence o;
  for (const Date day : candidates(record, from, to, context.feb29))
    if (day >= from && day <= to && is_occurrence(record, day, context, o)) out.push_back(o);
  return out;
}

std::optional<bool> missed_since(Date record_date, Date last_start, Date today,
                                 const OccurrenceContext& context) {
  Record yearly;
  yearly.date.kind = RecordDate::Kind::Serial;
  yearly.date.serial = record_date.serial();
  // Yearly dates lie at most 366 days apart: the window holds the latest one before today, and
  // only that one counts.
  const auto days = occurrences(yearly, std::max(last_start + 1, today - 366), today, context);
  if (!days.empty() && days.back().day == today) return std::nullopt;
  return !days.empty();
}

std::string occurrence_key(std::string_view file, std::string_view template_text, Date day) {
  return stable_key({file, template_text, format_ddmmyyyy(day)});
}

bool needs_date(const Record& record) {
  const Recurrence kind = recurrence(record);
  return kind != Recurrence::Always && kind != Recurrence::MonthlyDay && kind != Recurrence::MonthlyWeekday;
}

} // namespace dv
