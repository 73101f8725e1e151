#pragma once
// The records the birthday and appointment quick entry append, and the import's records, which
// differ from a birthday entry only by the empty line after them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/date.hpp"
#include "core/engine/state.hpp"

namespace dv {

enum class EntryKind { Birthday, Appointment };

struct EntryRecord {
  EntryKind kind = EntryKind::Birthday;
  Date date;
  int32_t color = 0;
  std::string lead_text; // written as typed
  std::string text_line; // text before + " " + name + " " + text after
  std::string date_text; // written instead of the day number when set: a date without a year
  std::string group;     // a birthday's group when not "geburtstage"
};

// Appends the record's lines: an empty line, "<record>", the date as its day number (or its date
// text when set), the colour only when it differs from `record_color`, the lead time, the group
// ("geburtstage" or the record's own, or "termine" with "<active=once>"), the text line and "</record>".
void append_entry_record(std::vector<std::string>& lines, const EntryRecord& record, int32_t record_color);

// The format of a list position (0-based); the first one when none is selected, empty texts when
// there are no formats.
EntryFormat chosen_format(const std::vector<EntryFormat>& formats, int selected);
// Text before + " " + name + " " + text after.
std::string entry_text_line(const EntryFormat& format, std::string_view name);

// The list position a remembered selection ("SelectedText") selects: the stored number, the
// first item for -1, none (-1) when nothing is stored or the number lies outside the list.
int remembered_selection(const std::string& stored, int count);
// The quick entry's format box: as remembered_selection, but the first item when nothing is stored,
// so that the box shows the format "Speichern" uses.
int quick_entry_selection(const std::string& stored, int count);

// What the quick-entry window holds when "Speichern" is pressed.
struct QuickEntry {
  std::string file; // a name without a folder lives in the data folder
  std::string name; // the name, or the appointment's text
  std::string date_text;
  std::string lead_text;
  int32_t color = 0;
  int selected_format = -1; // list position, -1 when none is selected
};

enum class EntryOutcome { Saved, NoName, BadDate, Refused, Failed };

// "Speichern": checks the name and the date, refuses a name whose text line would break the file's
// structure, and appends the record with its closing empty line. Every refusal and failure is shown
// through the engine's prompts; the formats are the engine's of that kind.
EntryOutcome save_quick_entry(Engine& engine, EntryKind kind, const QuickEntry& entry, int current_year);

// The window's status after "Speichern": what was written, by the kind of entry (a birthday entered
// with the format labelled "Jahrestag" is an anniversary), in the engine's language.
std::string entry_written_text(const Engine& engine, EntryKind kind, const QuickEntry& entry);

// The first line of the record's typed parts that must not be written: a line break in the lead
// time or the text line, or a text line that would change the file's structure.
std::optional<std::string> unsafe_entry_line(const EntryRecord& record);
// The critical message for a text line that would change a record file's structure.
std::string structure_refusal_text(const std::string& line);

} // namespace dv
