#include "core/records/vcard_import.hpp"

#include <map>
#include <utility>

#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/record_parser.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/yearless_date.hpp"

namespace dv {

namespace {

// The texts of the target's birthday records by day and month.
using BirthdayTexts = std::map<std::pair<int, int>, std::vector<std::string>>;

BirthdayTexts birthdays_of(const std::string& path) {
  BirthdayTexts found;
  RecordFileLines lines;
  if (!file_exists(path) || !lines.load(path)) return found;
  std::optional<Date> date;
  bool birthday = false;
  std::string text;
  for (size_t n = 1; n <= lines.count(); ++n) {
    std::string line = lines.text(n);
    tabs_to_blanks(line);
    TagLineParts parts;
    try {
      parts = split_tag_parts(line);
    } catch (const TagLineError&) {
      break; // the reader stops here too
    }
    const RecordTag tag = parts.tag ? tag_of(parts.key) : RecordTag::None;
    if (!parts.tag) {
      text.append(parts.line).append("\n");
    } else if (tag == RecordTag::Record) {
      date.reset();
      birthday = false;
      text.clear();
    } else if (tag == RecordTag::Date) {
      // Any leap year, so that a day and month alone read as every day has one.
      date = parse_date_text(parts.value, 2000);
    } else if (tag == RecordTag::Group) {
      birthday = equal_ignoring_case(parts.value, "geburtstage");
    } else if (tag == RecordTag::EndRecord && birthday && date) {
      const Ymd d = to_ymd(*date);
      found[{d.month, d.day}].push_back(text);
    }
  }
  return found;
}

bool is_word_character(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Whether the name stands in the text as a whole, so that "Anna" is not found in "Annabell".
bool holds_word(std::string_view text, std::string_view name) {
  for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || !is_word_character(text[at - 1])) &&
        (end == text.size() || !is_word_character(text[end])))
      return true;
  }
  return false;
}

bool holds_name(const BirthdayTexts& birthdays, const CardDate& date, const std::string& name) {
  const auto texts = birthdays.find({date.month, date.day});
  if (texts == birthdays.end()) return false;
  for (const std::string& text : texts->second)
    if (holds_word(text, name)) return true;
  return false;
}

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
  BirthdayTexts known = birthdays_of(resolve_in_folder(engine.program_folder, request.target));
  for (const Card& card : read_vcards(source.bytes())) {
    if (!card.problem.empty()) {
      plan.unreadable.push_back({card.name, card.problem});
      continue;
    }
    if (card.dates.empty()) ++plan.without_date;
    for (const CardDate& date : card.dates) {
      const std::string text_line = text_line_of(engine, request, card.name, date);
      if (holds_name(known, date, card.name)) {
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
      known[{date.month, date.day}].push_back(text_line);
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
