#include "core/engine/evaluate.hpp"

#include "core/base/steps.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/occurrences.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/yearly_date.hpp"

namespace dv {
namespace {

// A failing evaluation step (a date outside the supported range) is skipped; the next one runs.
template <class Step> void evaluation_step(Step&& step) {
  run_step<DateRangeError>(step, [] {});
}

// reference_date as a calendar date.
const Ymd& reference_ymd(const Engine& engine) {
  Engine::DateCache& c = engine.date_cache;
  if (!c.reference_known || c.reference != engine.reference_date) {
    c.reference_ymd = to_ymd(engine.reference_date);
    c.reference = engine.reference_date;
    c.reference_known = true;
  }
  return c.reference_ymd;
}

// A record date as a calendar date.
const Ymd& record_ymd(const Engine& engine, Date d) {
  Engine::DateCache& c = engine.date_cache;
  if (!c.record_known || c.record != d) {
    c.record_ymd = to_ymd(d);
    c.record = d;
    c.record_known = true;
  }
  return c.record_ymd;
}

// last_start_date as a date, dd.mm taken in the given year; nothing when it is no date.
const std::optional<Date>& last_start(const Engine& engine, int year) {
  Engine::DateCache& c = engine.date_cache;
  if (!c.last_start_known || c.last_start_year != year || c.last_start_text != engine.last_start_date) {
    c.last_start = parse_date_text(engine.last_start_date, year);
    c.last_start_text = engine.last_start_date;
    c.last_start_year = year;
    c.last_start_known = true;
  }
  return c.last_start;
}

// The day and month of record date d in the year of reference_date (with carrying).
Date in_reference_year(const Engine& engine, Date d) {
  Engine::DateCache& c = engine.date_cache;
  const Feb29Day feb29 = engine.settings.Feb29InCommonYears;
  if (!c.this_year_known || c.this_year_record != d || c.this_year_reference != engine.reference_date ||
      c.this_year_feb29 != feb29) {
    const Ymd& parts = record_ymd(engine, d);
    c.this_year = yearly_date(reference_ymd(engine).year, parts.month, parts.day, feb29);
    c.this_year_record = d;
    c.this_year_reference = engine.reference_date;
    c.this_year_feb29 = feb29;
    c.this_year_known = true;
  }
  return c.this_year;
}

// The anniversary of record date d on or after reference_date.
Date anniversary(const Engine& engine, Date d) {
  const Date a = in_reference_year(engine, d);
  if (!(a < engine.reference_date)) return a;
  const Ymd& parts = record_ymd(engine, d);
  return yearly_date(reference_ymd(engine).year + 1, parts.month, parts.day,
                     engine.settings.Feb29InCommonYears);
}

void evaluate_monthly(Engine& engine, const Ymd& t) {
  RecordState& r = engine.record;
  const Date today = engine.reference_date;
  if (r.week_number > 0) {
    Date first = make_date(t.year, t.month, 1);
    Date d = nth_weekday_date(engine, first);
    r.weekday_check_month = static_cast<int16_t>(month_of(d));
    if (d < today) {
      first = make_date(t.year, t.month + 1, 1);
      d = nth_weekday_date(engine, first);
    }
    r.event_date = d;
  } else {
    Date d = make_date(t.year, t.month, r.day_of_month);
    if (d < today) d = make_date(t.year, t.month + 1, r.day_of_month);
    r.event_date = d;
  }
  if (r.event_date - today <= r.lead) {
    r.due = true;
    r.sort_date = r.event_date;
  }
}

void evaluate_periodic(Engine& engine) {
  RecordState& r = engine.record;
  const Date today = engine.reference_date;
  Date d = r.record_date;
  // Whole steps at once: the same date the one-step-at-a-time walk reaches.
  if (d < today) d = d + ((today - d) + r.repeat - 1) / r.repeat * r.repeat;
  if (!in_range(d)) throw DateRangeError();
  r.event_date = d;
  if (d - today <= r.lead) {
    r.due = true;
    r.sort_date = d;
  }
}

// The record is missed when its yearly date fell after the previous start and before today.
void test_missed(Engine& engine, const Ymd& t, const Ymd& rd) {
  const Date today = engine.reference_date;
  Date a = in_reference_year(engine, engine.record.record_date);
  if (a > today) a = yearly_date(t.year - 1, rd.month, rd.day, engine.settings.Feb29InCommonYears);
  if (!(a < today)) return;
  const std::optional<Date>& start = last_start(engine, t.year);
  if (!start) return;
  engine.record.missed = a > *start;
}

} // namespace

Date next_anniversary(const Engine& engine, Date d) { return anniversary(engine, d); }

Date nth_weekday_date(const Engine& engine, Date first_of_month) {
  const RecordState& r = engine.record;
  const int w = weekday(first_of_month);
  int day = r.weekday_number < w ? r.weekday_number - w + 8 : r.weekday_number - w + 1;
  if (r.week_number > 1) day += 7 * (r.week_number - 1);
  const Ymd f = to_ymd(first_of_month);
  return make_date(f.year, f.month, day);
}

void evaluate_record(Engine& engine) {
  RecordState& r = engine.record;
  const Date today = engine.reference_date;
  const Ymd t = reference_ymd(engine);
  const Ymd rd = record_ymd(engine, r.record_date);

  if (engine.lead_time_override) r.lead = engine.days_ahead;
  evaluation_step([&] { r.event_date = anniversary(engine, r.record_date); });
  if (r.monthly) evaluation_step([&] { evaluate_monthly(engine, t); });
  if (r.periodic && r.repeat > 0) evaluation_step([&] { evaluate_periodic(engine); });
  if (r.once) {
    if (r.record_date - today <= r.lead) r.due = true;
  } else {
    const int days = r.event_date - today;
    r.due = days >= 0 && days <= r.lead;
  }
  // A month without an n-th such weekday has no event this month.
  if (r.monthly && r.week_number > 0 && r.weekday_check_month != t.month) r.due = false;
  r.event_today = r.event_date == today && !r.always && !r.no_date;
  if (r.once && r.record_date < today) r.due = false;
  if (r.always) r.due = true;
  evaluation_step([&] { test_missed(engine, t, rd); });
}

void end_record(Engine& engine) {
  RecordState& r = engine.record;
  evaluate_record(engine);
  // Beyond the missed list's bound further missed records are dropped: a first start counts nearly
  // every yearly record as missed, and that must not cost the whole display.
  if (r.missed && engine.missed_count < kMissedEntries) {
    MissedEntry& m = engine.missed_list[++engine.missed_count];
    m.template_text = r.template_text;
    m.record_date = r.record_date;
  }
  // Every due record is kept: a reminder that hides due events fails its one job.
  if (r.due) {
    DisplayEntry& e = current_entry(engine);
    e.text = r.prefix + expand_template(engine, r.template_text, r.record_date, r.event_date);
    e.sort_date = r.sort_date;
    e.color = r.color;
    e.group = engine.settings.Groups ? r.group : std::string();
    e.days_to_event = r.always || r.no_date ? -1 : r.event_date - engine.reference_date;
    e.occurrence = occurrence_key(engine.current_file_name, r.template_text,
                                  e.days_to_event < 0 ? engine.reference_date : r.event_date);
    ++engine.next_entry;
    // The next entry starts as a new one would, should an end mark come without a "<record>".
    r.prefix.clear();
    r.sort_date = Date();
  }
  if (r.event_today) engine.event_today_seen = true;
  r.event_today = false;
  r.once = false;
  r.always = false;
  r.due = false;
}

Date sort_key(const Engine& engine, int priority, Date d) {
  if (priority == 1) return next_anniversary(engine, d);
  return priority == 2 ? make_date(1980, 1, 1) : make_date(1970, 1, 1);
}

void set_record_date(Engine& engine, std::string_view value) {
  RecordState& r = engine.record;
  if (value.empty()) {
    r.record_date = engine.reference_date;
  } else if (const auto d = parse_date_text(value, reference_ymd(engine).year)) {
    r.record_date = *d;
  } else {
    report_reading_message(engine, kErrorTexts[1]);
    r.record_date = engine.reference_date;
    // Each marker goes in front of the prefix, which holds nothing but markers: appending gives the
    // same text without copying the prefix at every wrong date.
    r.prefix.append(kErrorTexts[3]).append("\r\n  ");
  }
  if (r.priority == 1) r.sort_date = sort_key(engine, r.priority, r.record_date);
}

} // namespace dv
