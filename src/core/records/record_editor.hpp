#pragma once
// The record editor without its window: the values its boxes hold, the recurrence options that
// enable, empty and restore the boxes, loading a record into the boxes and writing them back.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/record.hpp"
#include "core/engine/state.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/settings/registry.hpp"

namespace dv {

// The editor chooses among always, yearly, once, periodic and MonthlyDay; for a monthly record its
// weekday box decides whether the day of the month or the n-th weekday is written.

// The boxes whose enabling follows the recurrence; Day stands for the day box and the weekday choice.
enum class EditorBox { Date, Lead, Period, Day };
bool box_enabled(Recurrence recurrence, EditorBox box);

// The weekday choice: kNoWeekday when emptied, 0 "des Monats", 1..7 "Sonntag".."Samstag".
inline constexpr int kNoWeekday = -1;
extern const std::array<std::string, 8> kWeekdayChoices;
inline const std::string kNoGroup = "keine";
// The lead-days and period boxes' lists.
extern const std::vector<std::string> kLeadDayChoices;
extern const std::vector<std::string> kPeriodChoices;

// What the boxes hold, exactly as typed.
struct EditorValues {
  Recurrence recurrence = Recurrence::Yearly;
  std::string date;
  std::string lead;
  std::string period;
  std::string day; // day of the month, or which weekday of the month
  int weekday = 0;
  int32_t color = 0;
  std::string group;
  std::string text; // the template; "\n", "\r\n" or "\r" end its lines
  bool new_record = false;
  // For a record loaded without a lead line: the lead box as it was shown. Left so, the record
  // stays without one, since a missing lead carries over from the record before.
  std::optional<std::string> lead_without_line;
};

// What an option puts back into a box it enables again.
struct RememberedValues {
  std::string lead;
  std::string period;
  std::string day;
  int weekday = 0;
  std::string date;
};

// The record's lines as "Speichern" and "Anfügen" write them; `date` is the date box as a date.
std::vector<std::string> compose_record(const EditorValues& values, std::optional<Date> date,
                                        int32_t default_color);

// The lines of a template as they go into the file.
std::vector<std::string> template_lines(const std::string& text);

// FileChanged: "Speichern" refused because another program changed the file since it was read (the
// editor has read it again).
enum class EditorResult { Written, DateRefused, TextRefused, WriteFailed, FileChanged };

// What the preview shows.
struct EditorPreview {
  // The template expanded for the date box's date; nothing while a placeholder is being typed or the
  // date box holds no date, when the preview keeps what it showed last.
  std::optional<std::string> text;
  // The wrong-date message while the date box holds no date, else empty.
  std::string date_fault;
};

// One opening of the editor on record `record` of `file`; a number past the file's last record
// opens a new record. Messages go through the engine's prompts; "Speichern" and "Anfügen" store
// the remembered lead days and group in `registry`.
class RecordEditor {
public:
  RecordEditor(Engine& engine, Registry& registry, std::string file, int record);

  EditorValues& values() { return values_; }
  const EditorValues& values() const { return values_; }
  const RememberedValues& remembered() const { return remembered_; }
  const std::string& file() const { return file_; }
  int current_record() const { return current_record_; }
  int record_count() const { return record_count_; }
  // The guard of the editor's last write (LockedRecordFile::rewrite_guard); empty before one.
  const std::string& rewrite_guard() const { return rewrite_guard_; }

  // Chooses a recurrence option; the option already chosen changes nothing.
  void choose(Recurrence recurrence);
  // "keine", then the groups of the group list.
  std::vector<std::string> group_entries() const;
  // The group box's entry (0 "keine"), -1 when its text is none of them.
  int group_entry() const;
  // The date box as a date; nothing when it is empty or holds no date.
  std::optional<Date> date() const;
  // The template expanded for the date box's date (the reference date when empty). A date box that
  // holds no date shows the wrong-date message once for each date typed.
  EditorPreview preview();

  EditorResult save();   // "Speichern"; the window closes on Written
  EditorResult append(); // "Anfügen"; the window stays open
  void cancel();         // "Abbrechen"
  void standard();       // "Standard"

private:
  WriteOutcome read_file_lines();
  void load_editor_record();
  void take_record_line(std::string line, bool& first_text_line);
  bool refuses_lines();
  bool append_record();
  EditorResult replace_record();
  void remember_choices();

  Engine& engine_;
  Registry& registry_;
  std::string file_;
  int current_record_;
  int record_count_ = 0;
  std::vector<int> record_starts_;
  std::vector<int> record_ends_;
  // The file's lines as the editor read it: "Speichern" writes only over exactly these.
  RecordFileLines lines_;
  EditorValues values_;
  RememberedValues remembered_;
  std::string previewed_date_; // the date box at the last preview
  std::string rewrite_guard_;
};

} // namespace dv
