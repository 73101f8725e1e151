#include "core/calendar/month_occurrences.hpp"

#include "core/engine/expand.hpp"
#include "core/engine/occurrences.hpp"
#include "core/engine/record_parser.hpp"

namespace dv {
namespace {

void place_occurrences(Engine& engine, MonthView& view, const Record& r, Date today) {
  if (r.first_line == 0 || recurrence(r) == Recurrence::Always || r.date.kind == RecordDate::Kind::Wrong)
    return;
  // A date text that is no date in the year shown ("29.02." in a common year) gives no day there.
  if (r.date.kind == RecordDate::Kind::Text && !dated_value(r.date, view.view_year)) return;
  Date first = make_date(view.view_year, view.view_month, 1);
  Date last = make_date(view.view_year, view.view_month + 1, 0);
  // Without the date its kind needs, a record falls on the day it is read: today only.
  if (r.date.kind == RecordDate::Kind::None && needs_date(r)) {
    if (today < first || today > last) return;
    first = last = today;
  }
  for (const Occurrence& o : occurrences(r, first, last, {engine.settings.Feb29InCommonYears})) {
    engine.reference_date = o.day;
    Date event_date = o.event_date;
    std::string text = expand_template(engine, r.template_text, o.record_date, event_date);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    view.month_entries[static_cast<size_t>(day_of(o.day))].push_back(std::move(text));
  }
}

} // namespace

bool collect_month_occurrences(Engine& engine, MonthView& view, Date today) {
  // Texts per day in reading order: a re-read file (found to be Windows-1252) starts over.
  MonthView placed = view;
  RecordParser parser(engine.group_list, engine.settings.RecordColor, true);
  bool complete = true;
  for (int i = 1; i <= engine.data_file_count; ++i) {
    parser.set_main_file(i == 1);
    const MonthView before = placed;
    const ParsedFile file =
        parse_record_file(engine.data_files[static_cast<size_t>(i)], parser, [&](const Record* r) {
          if (!r)
            placed = before;
          else
            place_occurrences(engine, placed, *r, today);
        });
    if (!file.opened || file.stopped_at > 0) complete = false;
    if (file.opened) parser = file.parser;
  }
  engine.reference_date = today;
  view.month_entries = std::move(placed.month_entries);
  if (!complete) report_calendar_error(engine.prompts);
  return complete;
}

} // namespace dv
