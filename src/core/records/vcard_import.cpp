/*
 * Imports vCard dates in two steps joined by a VcardPlan. Planning loads the source, reads its
 * cards and sorts their dates into present, unreadable or new, with KnownBirthdays as the shared
 * memory of what the target holds and what is already planned. The import then writes the chosen
 * records of that plan without comparing them with the target again. The summary is counted from
 * the same plan, so it fits success and failure alike.
 */
#include "core/records/vcard_import.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/records/known_birthdays.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/text_line_check.hpp"
#include "core/records/yearless_date.hpp"

namespace dv {

namespace {

bool is_anniversary_group(std::string_view group) {
  return equal_ignoring_case(group, "jahrestage") || equal_ignoring_case(group, "hochzeitstage");
}

} // namespace

// Entry 0 is passed over, as set_group does in the record list. The first match wins and keeps the
// list's spelling: with "Freunde", "Hochzeitstage", "Jahrestage" from entry 1 on, the result is
// "Hochzeitstage".
std::string anniversary_group(const std::vector<std::string>& group_list) {
  for (size_t i = 1; i < group_list.size(); ++i)
    if (is_anniversary_group(group_list[i])) return group_list[i];
  return "geburtstage";
}

namespace {

std::string text_line_of(const Engine& engine, const VcardImportRequest& request, const std::string& name,
                         const CardDate& date) {
  // A date without a label is a birthday; a year of 0 means that none is known.
  if (date.label.empty()) {
    const std::vector<EntryFormat> formats = engine.birthday_formats.value_or(std::vector<EntryFormat>{});
    return date.year ? entry_text_line(chosen_format(formats, request.selected_format), name)
                     : name + " " + request.yearless_text;
  }
  // The record date is the day it began; the texts name the coming day, never that one.
  const std::string label = literal_template_text(date.label);
  const std::string coming = " am <event_dddd>, <event_d.mmmm> - <days_before_event_text>";
  // Tested before the anniversary text, since the texts below count years: a "Jahrestag" without a
  // year becomes "Name: Jahrestag am ..." with the coming day only.
  if (!date.year) return name + ": " + label + coming;
  if (date.label == "Jahrestag") return name + ": " + request.anniversary_text;
  return name + ": <years_after_date>. " + label + coming;
}

std::string counted(long long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

VcardPlan plan_vcard_import(const Engine& engine, const VcardImportRequest& request) {
  VcardPlan plan;
  RecordFileLines source;
  const std::string source_path = resolve_in_folder(engine.program_folder, request.source);
  if (!file_exists(source_path) || !source.load(source_path)) {
    plan.source_problem = file_not_found_text(source_path);
    return plan;
  }
  const std::vector<Card> cards = read_vcards(source.bytes());
  if (cards.empty()) {
    plan.source_problem = "Die Datei enthält keine vCard:\r\n" + source_path;
    return plan;
  }
  // Set only once cards were found; import_vcard refuses a plan without it.
  plan.source_read = true;
  KnownBirthdays known(resolve_in_folder(engine.program_folder, request.target),
                       anniversary_group(engine.group_list));
  plan_cards(engine, request, cards, known, plan);
  return plan;
}

void plan_cards(const Engine& engine, const VcardImportRequest& request, const std::vector<Card>& cards,
                KnownBirthdays& known, VcardPlan& plan) {
  const std::string anniversaries = anniversary_group(engine.group_list);
  for (const Card& card : cards) {
    // A card with a problem of its own is listed once and skipped whole, so it never counts as a
    // card without a date.
    if (!card.problem.empty()) {
      plan.unreadable.push_back({card.name, card.problem});
      continue;
    }
    // The last field is true when the card still has a readable date; the summary then counts a
    // lost date, not a lost card.
    for (const std::string& problem : card.date_problems)
      plan.unreadable.push_back({card.name, problem, !card.dates.empty()});
    // A card whose only date was unreadable is already listed above and must not count here too.
    if (card.dates.empty() && card.date_problems.empty()) ++plan.without_date;
    // The name is made literal before the comparison, because that is how an earlier import wrote
    // it to the target.
    const std::string name = literal_template_text(card.name);
    for (const CardDate& date : card.dates) {
      const std::string text_line = text_line_of(engine, request, name, date);
      // This also finds dates planned earlier in this run: a second card with the same name, day
      // and month counts as present.
      if (known.holds(date.month, date.day, name)) {
        ++plan.present;
        continue;
      }
      EntryRecord record{EntryKind::Birthday, Date{}, request.color, request.lead_text, text_line};
      if (!date.label.empty()) record.group = anniversaries;
      if (date.year) {
        record.date = make_date(date.year, date.month, date.day);
      } else {
        record.date_text = yearless_date_value(date.month, date.day);
      }
      // Checked on the finished record, once its date and group are set, so that nothing filled in
      // later escapes the check.
      if (unsafe_entry_line(record)) {
        plan.unreadable.push_back({card.name, "Der Text würde den Aufbau der Datei zerstören"});
        continue;
      }
      // Noted only after the check, so a refused record does not make a later one count as
      // present.
      known.add(date.month, date.day, text_line);
      plan.records.push_back({card.name, date, std::move(record)});
    }
  }
}

VcardImportResult import_vcard(Engine& engine, const VcardImportRequest& request, const VcardPlan& plan,
                               FileSteps& steps) {
  VcardImportResult result;
  // A plan that was never filled has no problem text either, hence the general message.
  if (!plan.source_read) {
    engine.prompts.message(plan.source_problem.empty() ? "Fehler beim Import" : plan.source_problem,
                           Icon::Critical);
    result.status = "Fehler beim Import! " + vcard_summary_text(0, plan);
    return result;
  }
  std::vector<std::string> lines;
  long long chosen = 0;
  for (const VcardRecord& r : plan.records) {
    if (!r.chosen) continue;
    append_entry_record(lines, r.record, engine.settings.RecordColor);
    ++chosen;
  }
  const std::string target = resolve_in_folder(engine.program_folder, request.target);
  // With nothing chosen the target is not touched and its backup copy stays; the import still
  // succeeds, with a count of 0.
  if (!lines.empty()) {
    // One rewrite: a failed import leaves the file as it was, never half.
    if (const WriteOutcome written = append_record_lines(target, lines, Backup::Make, steps); !written) {
      engine.prompts.message(write_failure_text(target, written), Icon::Critical);
      result.status = "Fehler beim Import! " + vcard_summary_text(0, plan);
      return result;
    }
  }
  result.ok = true;
  result.imported = chosen;
  result.status = vcard_summary_text(chosen, plan);
  return result;
}

std::string vcard_summary_text(long long imported, const VcardPlan& plan) {
  std::string text = counted(imported, "Geburtstag", "Geburtstage") + " importiert, " +
                     std::to_string(plan.present) + " schon vorhanden, " +
                     counted(plan.without_date, "Karte", "Karten") + " ohne Datum";
  // The list mixes two kinds: of 5 entries with 2 marked card_imported, the text names 3
  // unreadable cards and 2 unreadable dates. A kind with no entries is left out.
  const auto dates = std::count_if(plan.unreadable.begin(), plan.unreadable.end(),
                                   [](const UnreadableCard& c) { return c.card_imported; });
  const auto cards = static_cast<long long>(plan.unreadable.size()) - dates;
  if (cards) text += ", " + counted(cards, "Karte", "Karten") + " unlesbar";
  if (dates) text += ", " + counted(dates, "Datum", "Daten") + " nicht lesbar";
  return text;
}

std::string unreadable_card_text(const UnreadableCard& card) {
  return (card.name.empty() ? std::string("(ohne Namen)") : card.name) + ": " + card.reason;
}

} // namespace dv
