/*
 * Holds the state of the record editor and moves a record between its file and the boxes. Loading
 * passes each line after the record's first through take_record_line, which fills the boxes and
 * switches the recurrence with choose; saving goes the other way, from the boxes through
 * compose_record into an append or a rewrite. Texts of boxes that an option empties wait in
 * remembered_ until another option needs them. The line index and fingerprint from the last
 * reading decide what a save may replace, so they are refreshed after each successful write.
 */
#include "core/records/record_editor.hpp"

#include <cstdio>

#include "core/base/date_box.hpp"
#include "core/base/number.hpp"
#include "core/base/text.hpp"
#include "core/engine/evaluate.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/record_parser.hpp"
#include "core/engine/template_marks.hpp"
#include "core/records/record_changes.hpp"
#include "core/records/record_file_writer.hpp"
#include "core/records/text_line_check.hpp"
#include "core/settings/window_values.hpp"

namespace dv {

// The order is fixed: a position in this list is the weekday value itself, so 0 means a day of the
// month and 3 is "Dienstag".
const std::array<std::string, 8> kWeekdayChoices = {"des Monats", "Sonntag",    "Montag",  "Dienstag",
                                                    "Mittwoch",   "Donnerstag", "Freitag", "Samstag"};
const std::vector<std::string> kLeadDayChoices = {"0", "1", "3", "7", "14", "21", "28"};
const std::vector<std::string> kPeriodChoices = {"7", "14", "21", "28"};

namespace {

const char* const kOnceWithoutDate = "Kein oder Falsches Datum bei einmaligem Termin";
const char* const kStructureLine =
    "Diese Textzeile würde den Aufbau der Datei zerstören und wird nicht gespeichert:\r\n";

// A number read by the leading-number rule, as the box shows it.
std::string number_text(double n) {
  char buf[32];
  // Fifteen significant digits without trailing zeros show 14.0 as "14" and 2.5 as "2.5"; the
  // longest such result fits the buffer.
  std::snprintf(buf, sizeof buf, "%.15g", n);
  return buf;
}

// A box the option disables keeps its text for later; one it enables gets the kept text back.
void put_away(std::string& box, std::string& kept) {
  // An empty box must not overwrite the kept text. Going from periodic to once and then to yearly
  // calls this twice for the period, and the second call finds the box already empty.
  if (!box.empty()) kept = box;
  box.clear();
}
void bring_back(std::string& box, const std::string& kept) {
  if (box.empty()) box = kept;
}

} // namespace

bool box_enabled(Recurrence recurrence, EditorBox box) {
  const bool monthly = recurrence == Recurrence::MonthlyDay || recurrence == Recurrence::MonthlyWeekday;
  switch (box) {
  case EditorBox::Date:
    return !monthly;
  case EditorBox::Lead:
    return recurrence != Recurrence::Always;
  case EditorBox::Period:
    return recurrence == Recurrence::Periodic;
  case EditorBox::Day:
    return monthly;
  }
  return false;
}

std::vector<std::string> template_lines(const std::string& text) {
  // Starting with one line means that an empty text gives one empty line and a final line end adds
  // another: "a\r\nb\n" becomes "a", "b" and "".
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

std::vector<std::string> compose_record(const EditorValues& v, std::optional<Date> date,
                                        int32_t default_color) {
  std::vector<std::string> lines = {"<record>"};
  if (date) lines.push_back("<date=" + std::to_string(date->serial()) + ">");
  switch (v.recurrence) {
  case Recurrence::Always:
    lines.push_back("<active=always>");
    break;
  case Recurrence::Once:
    lines.push_back("<active=once>");
    break;
  case Recurrence::Periodic:
    lines.push_back("<active=periodic>");
    // The box's text is written as typed if its leading number is positive; otherwise, as with an
    // empty box, the period becomes 7.
    lines.push_back("<periodic_repeat=" + (leading_number(v.period) > 0 ? v.period : "7") + ">");
    break;
  case Recurrence::MonthlyDay:
  case Recurrence::MonthlyWeekday:
    lines.push_back("<active=monthly>");
    // The weekday choice decides the form, whichever monthly value is set. Day "2" with weekday 0
    // writes "<active_day=2>"; with weekday 3 it writes Tuesday's key as the day and
    // "<active_week=2>".
    if (v.weekday <= 0) {
      lines.push_back("<active_day=" + v.day + ">");
    } else {
      lines.push_back("<active_day=" + std::string(weekday_key(v.weekday)) + ">");
      lines.push_back("<active_week=" + v.day + ">");
    }
    break;
  // Yearly has no tag of its own: on loading, the date line alone selects it.
  case Recurrence::Yearly:
    break;
  }
  if (v.color != default_color) lines.push_back("<color= " + std::to_string(v.color) + ">");
  // An empty lead_without_line differs from any text, so the line is written. It is left out only
  // if the record was loaded without one and the box still shows the same text.
  if (v.recurrence != Recurrence::Always && v.lead_without_line != v.lead)
    lines.push_back("<active_before=" + v.lead + ">");
  if (to_lower(v.group) != kNoGroup) lines.push_back("<group=" + v.group + ">");
  for (std::string& line : template_lines(v.text)) lines.push_back(std::move(line));
  lines.push_back("</record>");
  return lines;
}

RecordEditor::RecordEditor(Engine& engine, Registry& registry, std::string file, int record)
    : engine_(engine), registry_(registry), file_(std::move(file)), current_record_(record) {
  // The boxes as the window's form holds them before the record is loaded.
  values_.lead = read_text_value(registry_, "DaysBefore").value_or("21");
  // These defaults must be set before loading: the first choose call there moves lead, period, day
  // and weekday into remembered_, from where later options fetch them.
  values_.period = "14";
  values_.weekday = 0;
  values_.group = kNoGroup;
  try {
    // The stored number is a position in group_entries. It can be -1 or exceed a list that has
    // since become shorter, and then "keine" stays.
    const auto preferred = read_int32_value(registry_, "PrefGroup");
    const auto entries = group_entries();
    if (preferred && *preferred >= 0 && *preferred < static_cast<int32_t>(entries.size()))
      values_.group = entries[static_cast<size_t>(*preferred)];
  } catch (const NumberRangeError&) {
  }
  values_.day = "1";
  load_editor_record();
}

void RecordEditor::choose(Recurrence recurrence) {
  EditorValues& v = values_;
  RememberedValues& r = remembered_;
  // Without this return, choosing Always twice would replace the remembered lead with the box
  // already emptied.
  if (recurrence == v.recurrence) return;
  v.recurrence = recurrence;
  if (recurrence == Recurrence::Always) {
    // Unlike put_away, this also remembers an empty lead, so a lead the user cleared stays clear
    // when another option returns.
    r.lead = v.lead;
    v.lead.clear();
  } else {
    bring_back(v.lead, r.lead);
  }
  if (recurrence == Recurrence::Periodic) {
    bring_back(v.period, r.period);
  } else {
    put_away(v.period, r.period);
  }
  if (recurrence == Recurrence::MonthlyDay) {
    bring_back(v.day, r.day);
    if (v.weekday == kNoWeekday) v.weekday = r.weekday;
    // The date is remembered even when empty, so leaving the monthly option does not bring back an
    // older date.
    r.date = v.date;
    v.date.clear();
  } else {
    put_away(v.day, r.day);
    // Only a real choice is kept. Without the test, moving from one option that is not monthly to
    // another would lose the remembered weekday.
    if (v.weekday != kNoWeekday) r.weekday = v.weekday;
    v.weekday = kNoWeekday;
    bring_back(v.date, r.date);
  }
}

std::vector<std::string> RecordEditor::group_entries() const {
  std::vector<std::string> entries = {kNoGroup};
  // The first element of the group list is left out because "keine" takes its place; the size test
  // keeps begin() + 1 valid for an empty list.
  if (engine_.group_list.size() > 1)
    entries.insert(entries.end(), engine_.group_list.begin() + 1, engine_.group_list.end());
  return entries;
}

int RecordEditor::group_entry() const {
  const auto entries = group_entries();
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == values_.group) return static_cast<int>(i);
  return -1;
}

std::optional<Date> RecordEditor::date() const {
  // An empty box and an unreadable one both give nothing, so a caller that must tell them apart,
  // as preview does, has to test the text itself.
  if (values_.date.empty()) return std::nullopt;
  return read_date_box(values_.date, *engine_.locale, year_of(engine_.reference_date));
}

WriteOutcome RecordEditor::read_file_lines() {
  const WriteOutcome outcome = lines_.load(file_);
  // On failure the count and the index keep their earlier values, which is why load_editor_record
  // and append_record then set the count to 0.
  if (!outcome) return outcome;
  record_count_ = index_records(lines_, record_starts_, record_ends_);
  return outcome;
}

void RecordEditor::load_editor_record() {
  values_.new_record = false;
  values_.lead_without_line.reset();
  const bool found = file_exists(file_) && read_file_lines().ok;
  if (!found) record_count_ = 0;
  // This empties the boxes into remembered_, and it is also the recurrence of a record whose lines
  // name no kind.
  choose(Recurrence::Always);
  values_.text.clear();
  values_.color = engine_.settings.RecordColor;
  if (!found) engine_.prompts.message(file_not_found_text(file_), Icon::Critical);
  if (found && current_record_ >= 1 && current_record_ <= record_count_) {
    // The preferred group applies to new records only; a loaded record without a matching group
    // line shows "keine".
    values_.group = kNoGroup;
    const auto first = static_cast<size_t>(record_starts_[static_cast<size_t>(current_record_)]);
    const auto last = static_cast<size_t>(record_ends_[static_cast<size_t>(current_record_)]);
    bool first_text_line = true;
    // A value here means that no lead line has been met yet; take_record_line resets it on finding
    // one. If it survives the loop, it takes the lead as shown. With "21" brought back into the
    // box, saving "21" writes no lead line, while "7" writes one.
    values_.lead_without_line.emplace();
    for (size_t number = first + 1; number <= last && number <= lines_.count(); ++number)
      take_record_line(lines_.text(number), first_text_line);
    if (values_.lead_without_line) values_.lead_without_line = values_.lead;
    return;
  }
  // Saving a new record into a missing file creates the file, so it opens as any new record.
  values_.new_record = true;
  current_record_ = record_count_ + 1;
  // Leaving Always brings the remembered default lead back into the box.
  choose(Recurrence::Yearly);
  values_.date.clear();
  values_.color = engine_.settings.RecordColor;
  values_.text.clear();
}

void RecordEditor::take_record_line(std::string line, bool& first_text_line) {
  EditorValues& v = values_;
  tabs_to_blanks(line);
  TagLineParts p;
  try {
    p = split_tag_parts(line);
  } catch (const TagLineError&) {
    // A line that cannot be split is not lost: its trimmed text is used instead.
    p.line = trim_blanks(line);
  }
  const RecordTag tag = p.tag ? tag_of(p.key) : RecordTag::None;
  const std::string_view value = p.value;
  // The editor's own reading: the last line that names a kind chooses it.
  switch (tag) {
  case RecordTag::Color:
    try {
      // A colour outside the 32-bit range is ignored, so the default set before the loop stays.
      v.color = to_int32(round_half_even(leading_number(value)));
    } catch (const NumberRangeError&) {
    }
    return;
  case RecordTag::Date: {
    const auto d = parse_date_text(value, year_of(engine_.reference_date));
    // An unreadable date is shown as it stands in the file, so the user can correct it.
    v.date = d ? date_box_text(*d, *engine_.locale) : std::string(value);
    // This overrides a kind named earlier in the record. compose_record therefore writes the date
    // before the "<active=...>" line, which then has the last word.
    choose(Recurrence::Yearly);
    return;
  }
  case RecordTag::ActiveBefore:
    v.lead = value;
    v.lead_without_line.reset();
    // The remembered lead follows the file too, so that switching to Always and back returns this
    // record's lead and not the default.
    remembered_.lead = value;
    return;
  case RecordTag::Active:
    switch (active_kind(value).value_or(Recurrence::Yearly)) {
    case Recurrence::Always:
      choose(Recurrence::Always);
      // choose does nothing if Always is already set, as it is at the start of loading, so a lead
      // read before this line has to be cleared here.
      v.lead.clear();
      return;
    case Recurrence::Once:
      choose(Recurrence::Once);
      return;
    case Recurrence::Periodic:
      choose(Recurrence::Periodic);
      return;
    case Recurrence::MonthlyDay:
      choose(Recurrence::MonthlyDay);
      return;
    default:
      break; // a value no kind has is template text
    }
    break;
  case RecordTag::PeriodicRepeat:
    choose(Recurrence::Periodic);
    v.period = number_text(leading_number(value));
    return;
  case RecordTag::ActiveWeek:
    // The day box doubles as the week number: with a weekday chosen, compose_record writes it back
    // as "<active_week=...>".
    v.day = number_text(leading_number(value));
    return;
  case RecordTag::ActiveDay:
    if (leading_number(value) > 0) {
      v.day = number_text(leading_number(value));
      return;
    }
    // A leading number of 0 is taken as a possible weekday key; a key that names no weekday leaves
    // the choice as it was.
    if (leading_number(value) == 0) {
      if (const int weekday = weekday_of_key(value)) v.weekday = weekday;
      return;
    }
    break; // a day before the first is template text here
  case RecordTag::Group:
    // The box takes the spelling of the group list, not of the file, because group_entry compares
    // exactly. If several entries match, the last one wins.
    for (size_t i = 1; i < engine_.group_list.size(); ++i)
      if (equal_ignoring_case(engine_.group_list[i], value)) v.group = engine_.group_list[i];
    return;
  case RecordTag::Record:
  case RecordTag::EndRecord:
  case RecordTag::Name:
    return;
  default:
    break;
  }
  // The flag is needed because the text may still be empty after a first empty line: the lines ""
  // and "Hallo" must give "\nHallo", which template_lines splits back into the same two.
  if (!first_text_line) v.text += "\n";
  v.text += p.line;
  first_text_line = false;
}

EditorPreview RecordEditor::preview() {
  Date record_date = engine_.reference_date;
  // Comparing with the last previewed text limits the message to one for each change of the date
  // box, however often the template is edited meanwhile.
  const bool date_changed = values_.date != previewed_date_;
  previewed_date_ = values_.date;
  if (!values_.date.empty()) {
    const auto d = date();
    if (!d) {
      // The preview goes on saying it; a box on every keystroke in the template would only hinder.
      if (date_changed) engine_.prompts.message(kErrorTexts[1], Icon::Critical);
      return {std::nullopt, kErrorTexts[1]};
    }
    record_date = *d;
  }
  if (!template_complete(values_.text)) return {};
  std::string text;
  for (const std::string& line : template_lines(values_.text)) text += (text.empty() ? "" : "\r\n") + line;
  // The flag is set on the shared engine, so it must be cleared again below. Catching Failure lets
  // control reach that line; the preview then shows an empty text, which differs from the missing
  // text that keeps the old preview.
  engine_.quiet_expansion = true;
  std::string expanded;
  try {
    Date event_date = next_anniversary(engine_, record_date);
    expanded = expand_template(engine_, text, record_date, event_date);
  } catch (const Failure&) {
  }
  engine_.quiet_expansion = false;
  return {expanded, ""};
}

bool RecordEditor::refuses_lines() {
  // The template is checked first and only the first offending line is reported. The composed
  // record's template lines are already split at line ends, so the second check can only hit a tag
  // line.
  auto line = structure_breaking_line(template_lines(values_.text));
  // A line end pasted into one of the one-line boxes would split its tag line.
  for (const std::string& tag_line : compose_record(values_, date(), engine_.settings.RecordColor))
    if (!line && tag_line.find_first_of("\r\n") != std::string::npos) line = tag_line;
  if (line) engine_.prompts.message(kStructureLine + *line, Icon::Critical);
  return line.has_value();
}

void RecordEditor::remember_choices() {
  engine_.settings.DaysBefore = values_.lead;
  // This is -1 when the group is not in the list; the constructor passes over such a value at the
  // next opening.
  engine_.settings.PrefGroup = group_entry();
  write_editor_memory(registry_, engine_.settings);
}

bool RecordEditor::append_record() {
  // The leading empty line sets the new record apart from what stands before it.
  std::vector<std::string> lines = {""};
  for (std::string& line : compose_record(values_, date(), engine_.settings.RecordColor))
    lines.push_back(std::move(line));
  WriteOutcome outcome;
  {
    // The inner block bounds the lock's life, while outcome is declared outside so that the
    // message can follow the release.
    LockedRecordFile file;
    outcome = file.lock(file_);
    if (outcome) outcome = file.append(lines, Backup::Make, 0666);
    // Still under the lock: the next "Speichern" rests on exactly what was written.
    if (outcome && !read_file_lines()) record_count_ = 0;
    if (outcome) rewrite_guard_ = file.rewrite_guard();
  }
  // Told once the lock is free, so that no other writer waits for the message to be read.
  if (!outcome) engine_.prompts.message(write_failure_text(file_, outcome), Icon::Critical);
  return outcome.ok;
}

// "Speichern" replaces the record as the editor read it; a file changed since by anyone else is
// not written, and is read again so that the window goes on with what the file holds now.
EditorResult RecordEditor::replace_record() {
  WriteOutcome outcome;
  {
    LockedRecordFile file;
    outcome = file.lock(file_);
    if (outcome) outcome = file.load();
    // The record's line numbers come from the editor's own reading, so they fit the freshly loaded
    // file only if both have the same fingerprint.
    if (outcome) outcome = file.check_unchanged(lines_.fingerprint());
    if (outcome && (current_record_ < 1 || current_record_ > record_count_))
      outcome = {false, "der Datensatz ist nicht mehr in der Datei"};
    if (outcome) {
      const auto record = static_cast<size_t>(current_record_);
      RecordFileRewrite content(file.lines());
      content.keep(1,
                   static_cast<size_t>(record_first_line(record_starts_, record_ends_, current_record_)) - 1);
      for (const std::string& line : compose_record(values_, date(), engine_.settings.RecordColor))
        content.add(line);
      content.keep(static_cast<size_t>(record_ends_[record]) + 1, file.lines().count());
      outcome = file.rewrite(content);
      if (outcome) rewrite_guard_ = file.rewrite_guard();
    }
    // After a write, this gives the next save the new line numbers and fingerprint; without it,
    // the editor's own change would look like someone else's.
    if (outcome || outcome.changed) read_file_lines();
  }
  if (!outcome) engine_.prompts.message(write_failure_text(file_, outcome), Icon::Critical);
  return outcome.ok        ? EditorResult::Written
         : outcome.changed ? EditorResult::FileChanged
                           : EditorResult::WriteFailed;
}

EditorResult RecordEditor::save() {
  // A single appointment has no meaning without a date, so it is refused before anything is
  // remembered or written.
  if (values_.recurrence == Recurrence::Once && !date()) {
    engine_.prompts.message(kOnceWithoutDate, Icon::Critical);
    return EditorResult::DateRefused;
  }
  if (refuses_lines()) return EditorResult::TextRefused;
  // The choices are stored before the write and so are kept even if it fails.
  remember_choices();
  if (!values_.new_record) return replace_record();
  return append_record() ? EditorResult::Written : EditorResult::WriteFailed;
}

EditorResult RecordEditor::append() {
  if (refuses_lines()) return EditorResult::TextRefused;
  const bool written = append_record();
  // append_record has read the file again, so the count now includes the new record, which is the
  // last one.
  if (written) current_record_ = record_count_;
  remember_choices();
  return written ? EditorResult::Written : EditorResult::WriteFailed;
}

void RecordEditor::cancel() {
  // A new record opens one past the last, so stepping back gives the last existing record: with
  // five records, 6 becomes 5.
  if (values_.new_record) --current_record_;
}

void RecordEditor::standard() {
  // The option is switched first, because that may bring back a remembered lead, which the fixed
  // "21" then replaces. Date and template text are not reset.
  choose(Recurrence::Yearly);
  values_.color = engine_.settings.RecordColor;
  values_.lead = "21";
  values_.group = kNoGroup;
}

} // namespace dv
