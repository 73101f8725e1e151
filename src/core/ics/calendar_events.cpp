#include "core/ics/calendar_events.hpp"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "core/base/path.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/occurrences.hpp"
#include "core/engine/record_parser.hpp"
#include "core/ics/event_uid.hpp"
#include "core/records/file_fingerprint.hpp"
#include "core/settings/reminder_stages.hpp"
#include "core/strings/catalogue.hpp"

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
  e.language = engine.language;
  e.last_start_date = engine.last_start_date;
  e.quiet_expansion = true;
  return e;
}

std::string without_trailing_line_ends(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

// Blank, as far as a calendar shows it: blanks and control characters only.
bool blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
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

// Where the record's UIDs come from: its place now, and what earlier versions took.
struct RecordIdentity {
  RecordPlace place;
  std::string file_name;
  int equal = 0;
};

void add_record_events(Engine& e, const Record& r, const RecordIdentity& id, const std::string& publisher,
                       const ReminderStages& stages, Date from, Date end, CalendarEvents& out) {
  const std::string group = e.settings.Groups ? r.group : std::string();
  bool textless = false;
  const std::vector<int> alarms = alarm_days(stages, r.group, r.lead);
  const UidKey own = event_uid_key(id.place, publisher);
  const UidKey earlier = earlier_event_uid_key(id.file_name, r.content, id.equal);
  for (const Occurrence& o : occurrences(r, from, end - 1, {e.settings.Feb29InCommonYears})) {
    e.reference_date = o.day;
    Date event_date = o.event_date;
    std::string text =
        without_trailing_line_ends(expand_template(e, r.template_text, o.record_date, event_date));
    if (blank(text)) {
      textless = true;
      continue;
    }
    out.events.push_back({o.day, std::move(text), group, alarms, uid_on(own, o.day), uid_on(earlier, o.day)});
  }
  if (textless) ++out.textless_records;
}

// Reads one file with the parser where the last file left it, as the display reads its files.
void read_file(Engine& e, RecordParser& parser, const std::string& path, const std::string& publisher,
               const ReminderStages& stages, Date today, Date from, Date end, CalendarEvents& out) {
  const std::string file_name = std::filesystem::path(path).filename().string();
  const std::string full_path = std::filesystem::absolute(path).lexically_normal().string();
  const CalendarEvents at_start = {{}, out.undated_records, out.textless_records};
  const size_t events_at_start = out.events.size();
  // Two records of the same content in one file keep apart by their number among equals.
  std::unordered_map<uint64_t, int> equal_records;
  // Records of the same date and recurrence keep apart by their place among them.
  std::unordered_map<std::string, int> same_dates;
  ParsedFile file = parse_record_file(path, parser, [&](const Record* r) {
    if (!r) {
      // Read again from its start: what the first reading found goes.
      out.events.resize(events_at_start);
      out.undated_records = at_start.undated_records;
      out.textless_records = at_start.textless_records;
      equal_records.clear();
      same_dates.clear();
      return;
    }
    // An end mark without its start ends no record of its own.
    if (r->first_line == 0 || recurrence(*r) == Recurrence::Always) return;
    if (left_out(*r, today)) {
      ++out.undated_records;
      return;
    }
    RecordIdentity id;
    id.place.file_path = full_path;
    id.place.date_text = r->date.text;
    id.place.recurrence = recurrence_text(*r);
    id.place.place = same_dates[id.place.date_text + '\n' + id.place.recurrence]++;
    id.file_name = file_name;
    id.equal = equal_records[content_hash(r->content)]++;
    add_record_events(e, *r, id, publisher, stages, from, end, out);
  });
  if (file.opened) parser = std::move(file.parser);
}

} // namespace

CalendarEvents collect_calendar_events(const Engine& engine, Date from, int days,
                                       const std::string& publisher) {
  Engine e = evaluation_engine(engine);
  CalendarEvents out;
  const Date today = engine.reference_date;
  RecordParser parser(engine.group_list, engine.settings.RecordColor, true);
  const auto stages = parse_reminder_stages(engine.settings.ReminderStages).value_or(ReminderStages{});
  for (int i = 1; i <= engine.data_file_count; ++i) {
    parser.set_main_file(i == 1);
    read_file(e, parser, engine.data_files[static_cast<size_t>(i)], publisher, stages, today, from,
              from + days, out);
  }
  return out;
}

bool shows_configured_main_file(const Engine& engine) {
  if (engine.data_files.size() < 2 || engine.settings.DataFilename.empty()) return false;
  const auto normal = [](const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal();
  };
  return normal(engine.data_files[1]) ==
         normal(resolve_in_folder(engine.program_folder, engine.settings.DataFilename));
}

std::string undated_records_text(int count, Language language) {
  if (count == 0) return {};
  if (count == 1) return text_in(language, "1 Datensatz ohne gültiges Datum ausgelassen");
  return text_in(language, "%1 Datensätze ohne gültiges Datum ausgelassen", {std::to_string(count)});
}

std::string textless_records_text(int count, Language language) {
  if (count == 0) return {};
  if (count == 1) return text_in(language, "1 Datensatz ohne Text ausgelassen");
  return text_in(language, "%1 Datensätze ohne Text ausgelassen", {std::to_string(count)});
}

} // namespace dv
