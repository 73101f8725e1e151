#include "core/ics/calendar_events.hpp"

#include <cstdio>
#include <filesystem>
#include <unordered_map>

#include "core/engine/expand.hpp"
#include "core/engine/occurrences.hpp"
#include "core/engine/record_parser.hpp"
#include "core/settings/reminder_stages.hpp"
#include "core/records/file_fingerprint.hpp"

namespace dv {
namespace {

// An engine of its own for the expansion, which moves the reference date to every occurrence:
// the caller's display state must not change.
Engine evaluation_engine(const Engine& engine) {
  Engine e(engine.settings, engine.prompts, *engine.locale);
  e.group_list = engine.group_list;
  e.last_sun_times = engine.last_sun_times;
  e.program_folder = engine.program_folder;
  e.daylight_flag = engine.daylight_flag;
  e.language_offset = engine.language_offset;
  e.last_start_date = engine.last_start_date;
  e.quiet_expansion = true;
  return e;
}

std::string uid_of(const std::string& key, Date date) {
  const Ymd d = to_ymd(date);
  char text[64];
  std::snprintf(text, sizeof text, "%016llx-%04d%02d%02d@dorvalen",
                static_cast<unsigned long long>(content_hash(key)), d.year, d.month, d.day);
  return text;
}

std::string without_trailing_line_ends(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

// Records the display never shows on an event day of their own: a date it cannot read, or none
// where the kind takes its days from the date.
bool left_out(const Record& r, Date today) {
  switch (r.date.kind) {
  case RecordDate::Kind::Wrong:
    return true;
  case RecordDate::Kind::Text:
    return !dated_value(r.date, year_of(today));
  case RecordDate::Kind::None:
    return needs_date(r);
  default:
    return false;
  }
}

void add_record_events(Engine& e, const Record& r, const std::string& key, Date from, Date end,
                       CalendarEvents& out) {
  const std::string group = e.settings.Groups ? r.group : std::string();
  const auto stages = parse_reminder_stages(e.settings.ReminderStages).value_or(ReminderStages{});
  const std::vector<int> alarms = alarm_days(stages, r.group, r.lead);
  for (const Occurrence& o : occurrences(r, from, end - 1, {e.settings.Feb29InCommonYears})) {
    e.reference_date = o.day;
    Date event_date = o.event_date;
    out.events.push_back(
        {o.day, without_trailing_line_ends(expand_template(e, r.template_text, o.record_date, event_date)),
         group, alarms, uid_of(key, o.day)});
  }
}

// Reads one file with the parser where the last file left it, as the display reads its files.
void read_file(Engine& e, RecordParser& parser, const std::string& path, Date today, Date from, Date end,
               CalendarEvents& out) {
  const std::string file_name = std::filesystem::path(path).filename().string();
  const int undated_at_start = out.undated_records;
  const size_t events_at_start = out.events.size();
  // Two records of the same content in one file keep apart by their number among equals.
  std::unordered_map<uint64_t, int> equal_records;
  ParsedFile file = parse_record_file(path, parser, [&](const Record* r) {
    if (!r) {
      // Read again from its start: what the first reading found goes.
      out.events.resize(events_at_start);
      out.undated_records = undated_at_start;
      equal_records.clear();
      return;
    }
    // An end mark without its start ends no record of its own.
    if (r->first_line == 0 || recurrence(*r) == Recurrence::Always) return;
    if (left_out(*r, today)) {
      ++out.undated_records;
      return;
    }
    const int equal = equal_records[content_hash(r->content)]++;
    add_record_events(e, *r, file_name + "\n" + r->content + "\n" + std::to_string(equal), from, end, out);
  });
  if (file.opened) parser = std::move(file.parser);
}

} // namespace

CalendarEvents collect_calendar_events(const Engine& engine, Date from, int days) {
  Engine e = evaluation_engine(engine);
  CalendarEvents out;
  const Date today = engine.reference_date;
  RecordParser parser(engine.group_list, engine.settings.RecordColor, true);
  for (int i = 1; i <= engine.data_file_count; ++i) {
    parser.set_main_file(i == 1);
    read_file(e, parser, engine.data_files[static_cast<size_t>(i)], today, from, from + days, out);
  }
  return out;
}

std::string undated_records_text(int count, int language_offset) {
  if (count == 0) return {};
  const std::string n = std::to_string(count);
  if (language_offset != 0)
    return n + (count == 1 ? " record" : " records") + " without a valid date left out";
  return n + (count == 1 ? " Datensatz" : " Datensätze") + " ohne gültiges Datum ausgelassen";
}

} // namespace dv
