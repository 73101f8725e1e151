#include "core/records/vcard_import.hpp"

#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/records/known_birthdays.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/yearless_date.hpp"

namespace dv {

namespace {

const EntryFormat* format_labelled(const std::vector<EntryFormat>& formats, std::string_view label) {
  for (const EntryFormat& f : formats)
    if (equal_ignoring_case(f.label, label)) return &f;
  return nullptr;
}

std::string text_line_of(const Engine& engine, const VcardImportRequest& request, const std::string& name,
                         const CardDate& date) {
  const std::vector<EntryFormat> formats = engine.birthday_formats.value_or(std::vector<EntryFormat>{});
  if (date.label.empty())
    return date.year ? entry_text_line(chosen_format(formats, request.selected_format), name)
                     : name + " " + request.yearless_text;
  if (!date.year) return date.label + ": " + name + " <days_before_event_text>";
  // Anniversaries read as appointments; the record stays a yearly one.
  const std::vector<EntryFormat> appointments =
      engine.appointment_formats.value_or(std::vector<EntryFormat>{});
  if (!appointments.empty()) return entry_text_line(appointments.front(), name + " (" + date.label + ")");
  if (const EntryFormat* f = format_labelled(formats, "Jahrestag"))
    return entry_text_line(*f, date.label == "Jahrestag" ? name : name + " (" + date.label + ")");
  return entry_text_line(chosen_format(formats, request.selected_format), name + " (" + date.label + ")");
}

std::string counted(long long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

VcardPlan plan_vcard_import(const Engine& engine, const VcardImportRequest& request) {
  VcardPlan plan;
  RecordFileLines source;
  const std::string source_path = resolve_in_folder(engine.program_folder, request.source);
  if (!file_exists(source_path) || !source.load(source_path)) return plan;
  plan.source_read = true;
  KnownBirthdays known(resolve_in_folder(engine.program_folder, request.target));
  for (const Card& card : read_vcards(source.bytes())) {
    if (!card.problem.empty()) {
      plan.unreadable.push_back({card.name, card.problem});
      continue;
    }
    if (card.dates.empty()) ++plan.without_date;
    for (const CardDate& date : card.dates) {
      const std::string text_line = text_line_of(engine, request, card.name, date);
      if (known.holds(date.month, date.day, card.name)) {
        ++plan.present;
        continue;
      }
      EntryRecord record{EntryKind::Birthday, Date{}, request.color, request.lead_text, text_line};
      if (date.year) {
        record.date = make_date(date.year, date.month, date.day);
      } else {
        record.date_text = yearless_date_value(date.month, date.day);
      }
      if (unsafe_entry_line(record)) {
        plan.unreadable.push_back({card.name, "Der Text würde den Aufbau der Datei zerstören"});
        continue;
      }
      known.add(date.month, date.day, text_line);
      plan.records.push_back({card.name, date, std::move(record)});
    }
  }
  return plan;
}

VcardImportResult import_vcard(Engine& engine, const VcardImportRequest& request, const VcardPlan& plan,
                               FileSteps& steps) {
  VcardImportResult result;
  if (!plan.source_read) {
    engine.prompts.message("Fehler beim Import", Icon::Critical);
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
  if (!plan.unreadable.empty())
    text += ", " + counted(static_cast<long long>(plan.unreadable.size()), "Karte", "Karten") + " unlesbar";
  return text;
}

std::string unreadable_card_text(const UnreadableCard& card) {
  return (card.name.empty() ? std::string("(ohne Namen)") : card.name) + ": " + card.reason;
}

} // namespace dv
