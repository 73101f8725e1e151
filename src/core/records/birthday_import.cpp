/*
 * Turns a list of names and dates into birthday records and appends them to the target file. Each
 * source line is decoded, split into fields and put into a queue, from which the main loop takes
 * two or three fields per birthday, the date last. Every birthday is checked and compared with
 * those already known before its record joins `lines`. The target is written once, at the end or
 * at the birthday that stops the import. The lambdas share `counter`, `present` and `lines`, and
 * the number reported follows from the first two.
 */
#include "core/records/birthday_import.hpp"

#include <deque>

#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/records/known_birthdays.hpp"
#include "core/records/quick_entry.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/text_line_check.hpp"

namespace dv {

// Walks the line with `at`, which stands on a comma or at the end after each field. The line
// "Meier, Anna" in quotes followed by , 1.2.1990 gives two fields, and a comma at the very end
// gives one more, empty field.
std::vector<std::string> split_csv_line(std::string_view line) {
  const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
  std::vector<std::string> fields;
  size_t at = 0;
  while (at < line.size() && is_blank(line[at])) ++at;
  if (at == line.size()) return fields;
  while (true) {
    while (at < line.size() && is_blank(line[at])) ++at;
    std::string field;
    if (at < line.size() && line[at] == '"') {
      // Without a closing quote the field runs to the end of the line, commas included.
      for (++at; at < line.size(); ++at) {
        if (line[at] != '"') {
          field += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
          field += '"';
          ++at;
        } else {
          break;
        }
      }
      // `find` gives npos when no comma follows; `min` turns that into the line's length, which
      // ends the loop below.
      at = std::min(line.find(',', at), line.size());
    } else {
      const size_t end = std::min(line.find(',', at), line.size());
      field = std::string(line.substr(at, end - at));
      while (!field.empty() && is_blank(field.back())) field.pop_back();
      at = end;
    }
    fields.push_back(std::move(field));
    if (at == line.size()) return fields;
    ++at; // the comma
  }
}

std::optional<Date> parse_import_date(std::string_view text) {
  text = trim_blanks(text);
  // The length is tested first, so that positions 4 and 7 exist.
  const bool iso = text.size() == 10 && text[4] == '-' && text[7] == '-';
  size_t dots = 0;
  for (char c : text) dots += c == '.';
  // Two dots with nothing behind the second, as in "24.12.", are a day without a year and refused
  // here. An empty text has no dots and returns before `back()` is reached.
  if (!iso && (dots != 2 || text.back() == '.')) return std::nullopt;
  return parse_date_text(text, 0);
}

namespace {

// 3 becomes " 3" and -1 becomes "-1".
std::string with_sign_blank(long long number) { return (number >= 0 ? " " : "") + std::to_string(number); }

// Said only when there were any, so that an import of new birthdays reads as it always has.
std::string present_text(long long present) {
  return present > 0 ? ", " + std::to_string(present) + " schon vorhanden" : "";
}

} // namespace

ImportResult import_birthdays(Engine& engine, const ImportRequest& request,
                              const std::function<void(const std::string&)>& progress, FileSteps& steps) {
  Prompts& prompts = engine.prompts;
  const std::string source = resolve_in_folder(engine.program_folder, request.source);
  const std::string target = resolve_in_folder(engine.program_folder, request.target);
  const EntryFormat format =
      chosen_format(engine.birthday_formats.value_or(std::vector<EntryFormat>{}), request.selected_format);
  const size_t fields_per_birthday = request.two_names ? 3 : 2;

  ImportResult result;
  std::vector<std::string> lines; // the records read so far, written in one rewrite
  long long counter = 0;
  long long present = 0; // birthdays the target already has, left out
  KnownBirthdays known(target);
  // With nothing collected it succeeds without touching the target. After a failed write
  // `imported` stays 0, which the status texts then show.
  const auto write = [&] {
    if (lines.empty()) return true;
    // One rewrite: a killed import leaves the file as it was or with every birthday, never half.
    if (const WriteOutcome written = append_record_lines(target, lines, Backup::Make, steps); !written) {
      prompts.message(write_failure_text(target, written), Icon::Critical);
      return false;
    }
    result.imported = counter - present;
    return true;
  };
  // With a bad third birthday and one of the first two already present, `counter` goes from 3 to 2
  // and 2 - 1 = 1 is reported. A source that can't be loaded brings `counter` to -1, but `lines`
  // is empty then and `imported` stays 0.
  const auto stop = [&](const std::string& message) {
    --counter; // the birthday that stopped the import is not written
    // A failed write has said so already; one message per stop.
    if (write()) prompts.message(message, Icon::Critical);
    result.status = "Fehler beim Import! " + with_sign_blank(result.imported) + " Datensätze importiert" +
                    present_text(present);
    return result;
  };

  RecordFileLines source_lines;
  if (!file_exists(source) || !source_lines.load(source)) return stop("Fehler beim Import");
  size_t line_number = 0;
  // The next line's fields; lists often join exports of several programs, so each line is decoded
  // on its own.
  std::deque<size_t> field_lines; // the line each field came from
  // Adds to `fields` and `field_lines` in step, so that entry n of one belongs to entry n of the
  // other. A line with several cut fields gives one message.
  const auto next_fields = [&](std::deque<std::string>& fields) {
    ++line_number;
    bool cut = false;
    for (std::string& f : split_csv_line(decode_text(source_lines.line(line_number)))) {
      if (const size_t nul = f.find('\0'); nul != std::string::npos) {
        f.resize(nul);
        cut = true;
      }
      fields.push_back(std::move(f));
      field_lines.push_back(line_number);
    }
    if (cut)
      prompts.message("Nullzeichen in Zeile " + std::to_string(line_number) +
                          " der Importdatei: das Feld endet dort",
                      Icon::Exclamation);
  };
  std::deque<std::string> fields;
  // The queue runs on across line ends: a birthday may be spread over lines, and one line may hold
  // several. Too few fields left at the end of the source stop the import.
  while (true) {
    while (fields.size() < fields_per_birthday && line_number < source_lines.count()) next_fields(fields);
    if (fields.empty()) break;
    ++counter;
    if (fields.size() < fields_per_birthday) return stop("Fehler beim Import");
    const auto take = [&] {
      std::string field = std::move(fields.front());
      fields.pop_front();
      field_lines.pop_front();
      return field;
    };
    std::string name = take();
    if (request.two_names) name += " " + take();
    // Read before `take` drops the entry. It is the date's own line, which may differ from the
    // name's.
    const size_t date_line = field_lines.front();
    const std::optional<Date> date = parse_import_date(take());
    if (!date)
      return stop("Falsches Datum in Importdatei!\r\nZeile " + std::to_string(date_line) + ": " +
                  decode_text(source_lines.line(date_line)));
    const std::string written_name = literal_template_text(name);
    const EntryRecord record{EntryKind::Birthday, *date, request.color, request.lead_text,
                             entry_text_line(format, written_name)};
    // Checked before the comparison with known birthdays, so a name that breaks the structure
    // stops the import even when its birthday is already there.
    if (const auto bad = unsafe_entry_line(record)) return stop(structure_refusal_text(*bad));
    const Ymd day = to_ymd(*date);
    // Only month and day are passed, not the year. New birthdays are added to `known`, so later
    // ones in the same source are compared with them too.
    if (known.holds(day.month, day.day, written_name)) {
      ++present;
    } else {
      known.add(day.month, day.day, record.text_line);
      append_entry_record(lines, record, engine.settings.RecordColor);
    }
    if (progress) progress("Importiere Datensatz " + with_sign_blank(counter));
  }
  // Doesn't go through `stop`, which would lower `counter` and try the write a second time.
  if (!write()) {
    result.status = "Fehler beim Import! " + with_sign_blank(0) + " Datensätze importiert";
    return result;
  }
  result.ok = true;
  result.imported = counter - present;
  result.status =
      with_sign_blank(result.imported) + " Datensätze erfolgreich importiert" + present_text(present);
  return result;
}

} // namespace dv
