/*
 * Rebuilds what fell between two runs by reading the data files again and expanding each record as
 * of the day it fell on. catch_up fixes the span of days and parses file by file, add_occurrences
 * turns a record into dated entries, and the list is then cut to the latest and put in display
 * order. catch_up_notification adds nothing of its own to that result but the wording. The
 * caller's engine is used for the expansion, so its reference_date moves from day to day meanwhile
 * and is set back at the end.
 */
#include "core/notify/catch_up.hpp"

#include <algorithm>

#include "core/base/locale.hpp"
#include "core/display/groups.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/occurrences.hpp"
#include "core/engine/record_parser.hpp"
#include "core/notify/due_notification.hpp"
#include "core/notify/ticks.hpp"
#include "core/strings/catalogue.hpp"

namespace dv {
namespace {

std::string day_and_month(Date day, Language language) {
  if (language == Language::English)
    return english_names().month_abbr(month_of(day)) + " " + std::to_string(day_of(day));
  // The German form keeps the day, the month and both dots: "28.12.2024" gives "28.12.".
  const std::string text = format_ddmmyyyy(day);
  return text.substr(0, 6);
}

bool has_days_of_its_own(const Record& r) {
  if (r.first_line == 0 || recurrence(r) == Recurrence::Always || r.date.kind == RecordDate::Kind::Wrong)
    return false;
  // An undated record still passes when needs_date says that its kind gets by without a date.
  const bool undated = r.date.kind == RecordDate::Kind::None || r.date.kind == RecordDate::Kind::Empty;
  return !(undated && needs_date(r));
}

struct Found {
  CatchUpEntry entry;
  size_t order; // reading order
};

void add_occurrences(Engine& engine, const std::string& file, const Record& r, Date from, Date to,
                     const std::vector<std::string>& ticked, std::vector<Found>& found) {
  if (!has_days_of_its_own(r)) return;
  for (const Occurrence& o : occurrences(r, from, to, {engine.settings.Feb29InCommonYears})) {
    // A date text that is no date in a year ("29.02." in a common one) gives no day there.
    if (r.date.kind == RecordDate::Kind::Text && !dated_value(r.date, year_of(o.day))) continue;
    // Ticks are looked up by key before the template is expanded, so a ticked occurrence costs no
    // expansion.
    std::string key = occurrence_key(file, r.template_text, o.day);
    if (std::find(ticked.begin(), ticked.end(), key) != ticked.end()) continue;
    // The expansion takes the occurrence's day for today, so ages and day counts come out as they
    // did then. catch_up puts the real day back after the last file.
    engine.reference_date = o.day;
    Date event_date = o.event_date;
    const std::string text = one_line(expand_template(engine, r.template_text, o.record_date, event_date));
    if (text.empty()) continue;
    // `to` is yesterday, so to + 1 is the real today.
    const std::string when = day_before_today(o.day, to + 1, engine.language);
    // The size of the list before the entry goes in serves as its reading order, counted on across
    // files.
    found.push_back(
        {{o.day, display_group(engine, r.group), when + ": " + text, std::move(key)}, found.size()});
  }
}

} // namespace

std::string day_before_today(Date day, Date today, Language language) {
  // Seven days back would be today's own weekday again, so weekday names stop at six and older
  // days are written as a date.
  const int days = today - day;
  if (days == 1) return text_in(language, "gestern");
  const LocaleNames& names = language == Language::English ? english_names() : german_names();
  if (days >= 2 && days <= 6) return text_in(language, "am %1", {names.weekday_name(day)});
  return text_in(language, "am %1", {day_and_month(day, language)});
}

CatchUp catch_up(Engine& engine, Date last_run, Date today, const std::vector<std::string>& ticked) {
  CatchUp missed;
  // A last run three days ago gives the two days before today. After a longer pause than
  // kCatchUpDays the span starts 60 days back and ends yesterday.
  missed.since = std::max(last_run + 1, today - kCatchUpDays);
  const Date to = today - 1;
  // With a last run yesterday or later the span is empty, and the engine has not been touched yet.
  if (to < missed.since) return missed;
  const bool quiet = engine.quiet_expansion;
  engine.quiet_expansion = true;
  std::vector<Found> found;
  RecordParser parser(engine.group_list, engine.settings.RecordColor, true);
  for (int i = 1; i <= engine.data_file_count; ++i) {
    parser.set_main_file(i == 1);
    const std::string& file = engine.data_files[static_cast<size_t>(i)];
    const size_t before = found.size();
    // A null record takes back what this file has given so far; the entries of earlier files stay.
    const ParsedFile parsed = parse_record_file(file, parser, [&](const Record* r) {
      if (!r)
        found.resize(before);
      else
        add_occurrences(engine, file, *r, missed.since, to, ticked, found);
    });
    // What the parser has learned in one file carries over to the next. A file that did not open
    // leaves it as it was.
    if (parsed.opened) parser = parsed.parser;
  }
  engine.reference_date = today;
  engine.quiet_expansion = quiet;

  // The latest ones are kept.
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.entry.day > b.entry.day; });
  // The list runs from the newest day to the oldest here, so cutting its end drops the oldest: 205
  // found leave 200 and left_out 5.
  if (found.size() > kCatchUpEntries) {
    missed.left_out = static_cast<int>(found.size() - kCatchUpEntries);
    found.resize(kCatchUpEntries);
  }
  // Reading order settles every tie, so the plain sort gives the same result each time.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.entry.group != b.entry.group) return a.entry.group < b.entry.group;
    if (a.entry.day != b.entry.day) return a.entry.day < b.entry.day;
    return a.order < b.order;
  });
  for (Found& f : found) missed.entries.push_back(std::move(f.entry));
  return missed;
}

std::string catch_up_title(const CatchUp& missed, Language language) {
  const size_t count = missed.entries.size() + static_cast<size_t>(missed.left_out);
  const std::string since = day_and_month(missed.since, language);
  return count == 1
             ? text_in(language, "Seit dem %1 verpasst: 1 Ereignis", {since})
             : text_in(language, "Seit dem %1 verpasst: %2 Ereignisse", {since, std::to_string(count)});
}

} // namespace dv

namespace dv {

std::optional<Notification> catch_up_notification(const Engine& engine, const CatchUp& missed) {
  if (!engine.settings.Notifications || missed.entries.empty()) return std::nullopt;
  std::vector<SortedRow> rows;
  // notification_body reads just the text and the group of a row; the colour 0 and the -1 days are
  // fillers.
  for (const CatchUpEntry& e : missed.entries) rows.push_back({e.text, e.day, 0, e.group, -1});
  std::vector<const SortedRow*> shown;
  // The pointers are taken once `rows` is complete, since a growing vector would move its
  // elements.
  for (const SortedRow& row : rows) shown.push_back(&row);
  Notification n;
  n.title = catch_up_title(missed, engine.language);
  n.body = notification_body(engine, shown);
  n.actions = {{"default", text_in(engine.language, "Liste anzeigen")}};
  return n;
}

} // namespace dv
