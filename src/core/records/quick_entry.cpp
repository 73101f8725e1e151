/*
 * Turns one quickly typed birthday or appointment into the tagged lines of a record and appends
 * them to a record file. Control runs through save_quick_entry: it checks the name, parses the
 * date, builds an EntryRecord from the chosen format, has unsafe_entry_line look for lines that
 * must not be written, and only then composes the lines and writes them. The remaining functions
 * serve the window around it: they turn a stored list position into a selection and word the
 * status shown afterwards.
 */
#include "core/records/quick_entry.hpp"

#include <algorithm>

#include "core/base/date_box.hpp"
#include "core/base/number.hpp"
#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/text_line_check.hpp"
#include "core/strings/catalogue.hpp"
#include "core/strings/string_table.hpp"

namespace dv {

void append_entry_record(std::vector<std::string>& lines, const EntryRecord& record, int32_t record_color) {
  lines.emplace_back();
  lines.emplace_back("<record>");
  lines.push_back(
      "<date=" + (record.date_text.empty() ? std::to_string(record.date.serial()) : record.date_text) + ">");
  if (record.color != record_color) lines.push_back("<color=" + std::to_string(record.color) + ">");
  lines.push_back("<active_before=" + record.lead_text + ">");
  // A birthday gets no "<active=...>" line: the editor reads a record with a date line and no kind
  // as yearly. An appointment names its kind, because it happens once.
  if (record.kind == EntryKind::Birthday) {
    lines.push_back("<group=" + (record.group.empty() ? std::string("geburtstage") : record.group) + ">");
  } else {
    lines.emplace_back("<group=termine>");
    lines.emplace_back("<active=once>");
  }
  lines.push_back(record.text_line);
  lines.emplace_back("</record>");
}

EntryFormat chosen_format(const std::vector<EntryFormat>& formats, int selected) {
  if (formats.empty()) return {};
  // With three formats, positions -1 and 3 both give the first format and 2 gives the last.
  if (selected < 0 || static_cast<size_t>(selected) >= formats.size()) return formats.front();
  return formats[static_cast<size_t>(selected)];
}

std::string entry_text_line(const EntryFormat& format, std::string_view name) {
  // The two blanks are added even beside an empty text, so empty format texts and "Anna" give "
  // Anna ".
  return format.before + " " + std::string(name) + " " + format.after;
}

int remembered_selection(const std::string& stored, int count) {
  if (trim_blanks(stored).empty()) return -1;
  const double number = leading_number(stored);
  if (number == -1) return count > 0 ? 0 : -1;
  // The range is tested before the casts, since converting a double outside the range of int is
  // undefined. With count 3 the number 2 is accepted, while 3 and 1.5 both give -1.
  if (number < 0 || number >= count || number != static_cast<int>(number)) return -1;
  return static_cast<int>(number);
}

int quick_entry_selection(const std::string& stored, int count) {
  // Only the blank case differs from remembered_selection; a stored number outside the list still
  // selects nothing, and chosen_format then falls back on the first format.
  if (trim_blanks(stored).empty()) return count > 0 ? 0 : -1;
  return remembered_selection(stored, count);
}

std::optional<std::string> unsafe_entry_line(const EntryRecord& record) {
  // A line break would split the one line the record has for each.
  for (const std::string* line : {&record.lead_text, &record.text_line})
    if (std::any_of(line->begin(), line->end(), [](char c) { return c == '\r' || c == '\n'; })) return *line;
  // The lead text is checked for line breaks only, because it is written inside a tag line; the
  // text line stands alone in the file and so could itself act as structure.
  return structure_breaking_line({record.text_line});
}

std::string structure_refusal_text(const std::string& line) {
  return "Diese Textzeile würde den Aufbau der Datei zerstören und wird nicht gespeichert:\r\n" + line;
}

std::string entry_written_text(const Engine& engine, EntryKind kind, const QuickEntry& entry) {
  if (kind == EntryKind::Appointment)
    return text_in(engine.language, "Termin „%1“ eingetragen", {entry.name});
  // Both references bind to temporaries, or to a member of one, which the language keeps alive
  // until the function ends.
  const auto& formats = engine.birthday_formats.value_or(std::vector<EntryFormat>{});
  const std::string& label = chosen_format(formats, entry.selected_format).label;
  // The label is compared with the German word and with its form in the engine's language, so
  // either spelling counts as an anniversary.
  if (equal_ignoring_case(label, "Jahrestag") ||
      equal_ignoring_case(label, text_in(engine.language, "Jahrestag")))
    return text_in(engine.language, "Jahrestag von %1 eingetragen", {entry.name});
  return text_in(engine.language, "Geburtstag von %1 eingetragen", {entry.name});
}

EntryOutcome save_quick_entry(Engine& engine, EntryKind kind, const QuickEntry& entry, int current_year) {
  Prompts& prompts = engine.prompts;
  if (entry.name.empty()) {
    prompts.message(kind == EntryKind::Birthday ? "Kein Name!" : "Kein Text!", Icon::Critical);
    return EntryOutcome::NoName;
  }
  const std::optional<Date> date = parse_typed_date(entry.date_text, *engine.locale, current_year);
  if (!date) {
    prompts.message("Kein oder Falsches Datum", Icon::Critical);
    return EntryOutcome::BadDate;
  }
  const auto& formats = kind == EntryKind::Birthday ? engine.birthday_formats : engine.appointment_formats;
  // The date text and the group stay empty here, so append_entry_record writes the day number and
  // the default group.
  const EntryRecord record{
      kind, *date, entry.color, entry.lead_text,
      entry_text_line(chosen_format(formats.value_or(std::vector<EntryFormat>{}), entry.selected_format),
                      literal_template_text(entry.name))};
  if (const auto bad = unsafe_entry_line(record)) {
    prompts.message(structure_refusal_text(*bad), Icon::Critical);
    return EntryOutcome::Refused;
  }
  std::vector<std::string> lines;
  append_entry_record(lines, record, engine.settings.RecordColor);
  lines.emplace_back();
  const std::string path = resolve_in_folder(engine.program_folder, entry.file);
  // No backup copy is requested for this append, unlike the editor's append_record, which passes
  // Backup::Make.
  if (const WriteOutcome written = append_record_lines(path, lines, Backup::None); !written) {
    prompts.message(write_failure_text(path, written), Icon::Critical);
    return EntryOutcome::Failed;
  }
  return EntryOutcome::Saved;
}

} // namespace dv
