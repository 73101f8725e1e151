#include "core/calendar/month_entries.hpp"

#include <stdexcept>

#include "core/base/text.hpp"
#include "core/calendar/month_occurrences.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/record_parser.hpp"
#include "core/engine/yearly_date.hpp"

namespace dv {
namespace {

struct MonthReadError : std::runtime_error, Failure {
  using std::runtime_error::runtime_error;
};

// What the month reader keeps from line to line.
struct MonthReader {
  bool in_record = false;
  Date record_date;
  bool once = false;
  std::string template_text;
};

// Tags the month reader accepts and ignores: no lead time, no recurrence rule, no colour or group.
bool is_ignored_tag(RecordTag tag, std::string_view value) {
  switch (tag) {
  case RecordTag::ActiveBefore:
  case RecordTag::Color:
  case RecordTag::PeriodicRepeat:
  case RecordTag::ActiveDay:
  case RecordTag::ActiveWeek:
  case RecordTag::Group:
  case RecordTag::Name:
    return true;
  case RecordTag::Active: {
    const auto kind = active_kind(value);
    return kind == Recurrence::Periodic || kind == Recurrence::MonthlyDay;
  }
  default:
    return false;
  }
}

// Empty lines before the first text are dropped; lines are joined with CR LF between them.
void add_template_line(MonthReader& r, std::string_view line) {
  if (!r.template_text.empty()) r.template_text += "\r\n";
  r.template_text += line;
}

void place_record(Engine& engine, MonthView& view, const MonthReader& r) {
  const Ymd date = to_ymd(r.record_date);
  if (date.month != view.view_month) return;
  if (r.once && date.year != view.view_year) return;
  // The text reads as on the day the record falls on. A day the month lacks keeps its own slot
  // (shown as the day it carries to); 29 February moved to 28 February takes that day's slot.
  const Date day = yearly_date(view.view_year, view.view_month, date.day, engine.settings.Feb29InCommonYears);
  const int slot = month_of(day) == view.view_month ? day_of(day) : date.day;
  engine.reference_date = day;
  Date event_date = day;
  view.month_entries[slot].push_back(expand_template(engine, r.template_text, r.record_date, event_date));
}

void read_month_file(Engine& engine, MonthView& view, MonthReader& r, const std::string& path, Date today) {
  LineReader reader;
  if (!reader.open(path)) throw MonthReadError("file not found");
  // The expansion names the file and line in its syntax message.
  engine.current_file_name = path;
  engine.lines_read = 0;
  std::string_view raw;
  std::string blanked;
  while (reader.next(raw)) {
    ++engine.lines_read;
    std::string_view text = raw;
    if (reader.line_has_tab()) {
      blanked.assign(raw);
      tabs_to_blanks(blanked);
      text = blanked;
    }
    const std::string_view trimmed = trim_blanks(text);
    // Most lines are template text: they need no splitting, and outside a record no copy.
    if (trimmed.empty() || trimmed.front() != '<') {
      if (r.in_record) add_template_line(r, trimmed);
      continue;
    }
    const TagLineParts p = split_tag_parts(trimmed);
    const RecordTag tag = tag_of(p.key);
    const std::string_view value = p.value;
    if (tag == RecordTag::Record) {
      r.in_record = true;
      r.record_date = today;
    } else if (tag == RecordTag::Date) {
      if (value.empty()) continue; // keeps the date it has
      const auto date = parse_date_text(value, year_of(today));
      if (!date) throw MonthReadError("wrong date");
      r.record_date = *date;
    } else if (tag == RecordTag::Active && active_kind(value) == Recurrence::Once) {
      r.once = true;
    } else if (is_ignored_tag(tag, value)) {
      continue;
    } else if (tag == RecordTag::EndRecord) {
      if (r.in_record) place_record(engine, view, r);
      r.template_text.clear();
      r.once = false;
      r.in_record = false;
    } else if (r.in_record) {
      add_template_line(r, p.line);
    }
  }
}

} // namespace

void report_calendar_error(Prompts& prompts) {
  prompts.message(std::string(kCalendarErrorText) +
                      "\r\nBitte schicken Sie dem Autor eine kurze Beschreibung, was Sie gerade getan "
                      "haben.\r\nDie Kontaktadressen stehen im Info-Fenster des Programms.",
                  Icon::Critical);
}

void move_view_month(MonthView& view, int months) {
  const int index = view.view_year * 12 + view.view_month - 1 + months;
  view.view_year = index / 12;
  view.view_month = index % 12 + 1;
}

bool collect_month_entries(Engine& engine, MonthView& view, Date today) {
  for (auto& day : view.month_entries) day.clear();
  if (engine.settings.CalendarRepeats) return collect_month_occurrences(engine, view, today);
  MonthReader reader;
  bool complete = true;
  try {
    for (int i = 1; i <= engine.data_file_count; ++i)
      read_month_file(engine, view, reader, engine.data_files[i], today);
  } catch (const Failure&) {
    report_calendar_error(engine.prompts);
    complete = false;
  }
  engine.reference_date = today;
  return complete;
}

} // namespace dv
