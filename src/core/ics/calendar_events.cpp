#include "core/ics/calendar_events.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/engine/evaluate.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/reader.hpp"
#include "core/ics/event_uid.hpp"
#include "core/records/file_fingerprint.hpp"

namespace dv {
namespace {

// What the reader keeps for the record being read besides the engine's record state.
struct RecordText {
  std::string content;   // its lines as written, for the earlier UID
  std::string date_text; // its date tag's value as written
  bool dated = false;
  bool wrong_date = false;
};

// An engine of its own: evaluating moves the reference date and the record state to every
// occurrence, and the caller's display state must not change.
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

std::string without_trailing_line_ends(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

// The first day of the month after the one of d.
Date next_month(Date d) {
  const Ymd m = to_ymd(d);
  return make_date(m.year, m.month + 1, 1);
}

// The event day the display's evaluation gives on reference day ref, with a lead time reaching to
// the window's end; nothing when the record is not due by then.
std::optional<Date> next_event(Engine& e, Date ref, Date end) {
  RecordState& r = e.record;
  e.reference_date = ref;
  r.event_date = ref - 1;
  r.lead = static_cast<int16_t>(std::min(end - 1 - ref, 32767));
  evaluate_record(e);
  if (r.due && r.event_date >= ref && r.event_date < end) return r.event_date;
  return std::nullopt;
}

// The event days of the record in engine.record on days [from, end): the display's evaluation
// asked again from the day after each occurrence.
std::vector<Date> occurrence_days(Engine& e, Date from, Date end) {
  RecordState& r = e.record;
  std::vector<Date> days;
  if (r.once) {
    if (r.record_date >= from && r.record_date < end) days.push_back(r.record_date);
  } else if (r.monthly && r.week_number > 0) {
    // Asked from the first of each month: only there does the evaluation keep to that month's
    // n-th weekday, which some months lack.
    for (Date ref = make_date(year_of(from), month_of(from), 1); ref < end; ref = next_month(ref))
      if (const auto day = next_event(e, ref, end); day && *day >= from) days.push_back(*day);
  } else {
    for (auto day = next_event(e, from, end); day; day = next_event(e, *day + 1, end)) days.push_back(*day);
  }
  return days;
}

// Blank, as far as a calendar shows it: blanks and control characters only.
bool blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
  });
}

// Where the record's UIDs come from: its place now, and what earlier versions took.
struct RecordIdentity {
  RecordPlace place;
  std::string file_name;
  std::string content;
  int equal = 0;
};

void add_record_events(Engine& e, const RecordIdentity& id, const std::string& publisher, Date from, Date end,
                       CalendarEvents& out) {
  RecordState& r = e.record;
  const int16_t lead = r.lead;
  std::vector<Date> days;
  try {
    days = occurrence_days(e, from, end);
  } catch (const std::exception&) {
    // A date beyond the supported years: the occurrences found so far are lost with the rest.
  }
  // A record that is both monthly and periodic can meet the same day twice: one event a day.
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  r.lead = lead; // carries over to the next record, as in the display
  r.due = false;
  r.always = false;
  r.once = false;
  const std::string group = e.settings.Groups ? r.group : std::string();
  bool left_out = false;
  for (const Date day : days) {
    e.reference_date = day;
    Date event_date = day;
    std::string text = without_trailing_line_ends(expand_template(e, r.template_text, r.record_date, event_date));
    if (blank(text)) {
      left_out = true;
      continue;
    }
    out.events.push_back({day, std::move(text), group, lead, event_uid(id.place, day, publisher),
                          earlier_event_uid(id.file_name, id.content, id.equal, day)});
  }
  if (left_out) ++out.textless_records;
}

void read_file(Engine& e, const std::string& path, const std::string& publisher, Date today, Date from,
               Date end, CalendarEvents& out) {
  LineReader reader;
  if (!reader.open(path)) return;
  const std::string file_name = std::filesystem::path(path).filename().string();
  const std::string full_path = std::filesystem::absolute(path).lexically_normal().string();
  // Two records of the same content in one file keep apart by their number among equals.
  std::unordered_map<uint64_t, int> equal_records;
  // Records of the same date and recurrence keep apart by their place among them.
  std::unordered_map<std::string, int> same_dates;
  RecordText t;
  bool in_record = false;
  std::string_view raw;
  std::string untabbed;
  try {
    while (reader.next(raw)) {
      if (reader.line_has_tab()) {
        untabbed.assign(raw);
        tabs_to_blanks(untabbed);
        raw = untabbed;
      }
      const TagLineParts p = split_tag_parts(raw);
      const std::string key = p.tag ? to_lower(p.key) : std::string();
      if (key == "record") {
        e.reference_date = today;
        begin_record(e);
        t = RecordText{};
        in_record = true;
        continue;
      }
      if (!in_record) {
        // A lead time set between records carries into the next, as in the display.
        if (key != "date") apply_record_tag(e, p);
        continue;
      }
      if (key == "/record") {
        in_record = false;
        if (e.record.always) {
          e.record.always = false;
          e.record.once = false;
          continue;
        }
        if (!t.dated || t.wrong_date) {
          ++out.undated_records;
          e.record.once = false;
          continue;
        }
        const RecordState& r = e.record;
        RecordIdentity id;
        id.place.file_path = full_path;
        id.place.date_text = t.date_text;
        id.place.recurrence = recurrence_text(r.once, r.periodic, r.repeat, r.monthly, r.day_of_month,
                                              r.weekday_number, r.week_number);
        id.place.place = same_dates[id.place.date_text + '\n' + id.place.recurrence]++;
        id.file_name = file_name;
        id.content = t.content;
        id.equal = equal_records[content_hash(t.content)]++;
        add_record_events(e, id, publisher, from, end, out);
        continue;
      }
      t.content.append(p.line).append("\n");
      if (key == "date") {
        t.dated = true;
        t.date_text = trim_blanks(p.value);
        const auto date =
            p.value.empty() ? std::optional<Date>(today) : parse_date_text(p.value, year_of(today));
        if (date)
          e.record.record_date = *date;
        else
          t.wrong_date = true;
      } else if (!apply_record_tag(e, p) && key != "add_file") {
        e.record.template_text.append(p.line).append("\r\n");
      }
    }
  } catch (const std::exception&) {
    // A tag line that cannot be split ends the file, as in the display.
  }
}

} // namespace

CalendarEvents collect_calendar_events(const Engine& engine, Date from, int days, const std::string& publisher) {
  Engine e = evaluation_engine(engine);
  CalendarEvents out;
  const Date today = engine.reference_date;
  for (int i = 1; i <= engine.data_file_count; ++i)
    read_file(e, engine.data_files[static_cast<size_t>(i)], publisher, today, from, from + days, out);
  return out;
}

bool shows_configured_main_file(const Engine& engine) {
  if (engine.data_files.size() < 2 || engine.settings.DataFilename.empty()) return false;
  const auto normal = [](const std::string& path) { return std::filesystem::absolute(path).lexically_normal(); };
  return normal(engine.data_files[1]) ==
         normal(resolve_in_folder(engine.program_folder, engine.settings.DataFilename));
}

std::string undated_records_text(int count, int language_offset) {
  if (count == 0) return {};
  const std::string n = std::to_string(count);
  if (language_offset != 0)
    return n + (count == 1 ? " record" : " records") + " without a valid date left out";
  return n + (count == 1 ? " Datensatz" : " Datensätze") + " ohne gültiges Datum ausgelassen";
}

std::string textless_records_text(int count, int language_offset) {
  if (count == 0) return {};
  const std::string n = std::to_string(count);
  if (language_offset != 0) return n + (count == 1 ? " record" : " records") + " without text left out";
  return n + (count == 1 ? " Datensatz" : " Datensätze") + " ohne Text ausgelassen";
}

} // namespace dv
