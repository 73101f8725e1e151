/*
 * Turns the lines of a record file into Records by changing one current record line after line. A
 * line has its TABs replaced, is split, and its key is looked up as a tag; the tag then sets a
 * field, or the line joins the template. The parse functions feed a LineReader's lines to a parser
 * copied from a given start state and hand on the current record whenever an end line is taken. As
 * that state lives on between records, what is reset, and when, decides what one record passes to
 * the next.
 */
#include "core/engine/record_parser.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/base/number.hpp"
#include "core/base/text.hpp"

namespace dv {
namespace {

constexpr std::string_view kWeekdayKeys[7] = {"sunday",   "monday", "tuesday", "wednesday",
                                              "thursday", "friday", "saturday"};

int16_t read_int16(std::string_view value) { return to_int16(leading_number(value)); }
int32_t read_int32(std::string_view value) { return to_int32(leading_number(value)); }

// The tag a key in lower case names.
RecordTag exact_tag(std::string_view k) {
  using T = RecordTag;
  // The length leaves at most two names to compare. A new tag needs its name under the case of its
  // exact length, or it is never found.
  switch (k.size()) {
  case 4:
    return k == "date" ? T::Date : k == "name" ? T::Name : T::None;
  case 5:
    return k == "color" ? T::Color : k == "group" ? T::Group : T::None;
  case 6:
    return k == "record" ? T::Record : k == "active" ? T::Active : T::None;
  case 7:
    return k == "/record" ? T::EndRecord : T::None;
  case 8:
    return k == "add_file" ? T::AddFile : k == "priority" ? T::Priority : T::None;
  case 9:
    return k == "firstname" ? T::Name : T::None;
  case 10:
    return k == "background" ? T::Background : k == "active_day" ? T::ActiveDay : T::None;
  case 11:
    return k == "active_week" ? T::ActiveWeek : T::None;
  case 12:
    return k == "active_after" ? T::ActiveAfter : T::None;
  case 13:
    return k == "active_before" ? T::ActiveBefore : T::None;
  case 15:
    return k == "periodic_repeat" ? T::PeriodicRepeat : T::None;
  default:
    return T::None;
  }
}

bool all_digits_signed(std::string_view v) {
  if (!v.empty() && (v.front() == '-' || v.front() == '+')) v.remove_prefix(1);
  return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

RecordDate date_of_value(std::string_view value) {
  RecordDate d;
  d.text = std::string(value);
  if (value.empty()) {
    d.kind = RecordDate::Kind::Empty;
    return d;
  }
  // A leap year: a day and month without a year that is a date in any year is one in it.
  const auto parsed = parse_date_text(value, 2000);
  // Digits alone do not make a serial: a number that parse_date_text refuses is Wrong, with its
  // text still kept.
  if (!parsed) {
    d.kind = RecordDate::Kind::Wrong;
  } else if (all_digits_signed(trim_blanks(value))) {
    d.kind = RecordDate::Kind::Serial;
    d.serial = parsed->serial();
  } else {
    d.kind = RecordDate::Kind::Text;
  }
  return d;
}

void remove_kind(std::vector<Recurrence>& kinds, Recurrence kind) {
  kinds.erase(std::remove(kinds.begin(), kinds.end(), kind), kinds.end());
}

} // namespace

RecordTag tag_of(std::string_view key) {
  const RecordTag tag = exact_tag(key); // keys are normally written in lower case
  // Every tag key is ASCII and at most 15 characters, so the case of other letters never matters.
  if (tag != RecordTag::None || key.size() > 15) return tag;
  // Holds the 15 characters let through above; the view gets its length explicitly, so no
  // terminator is written.
  char buffer[16];
  for (size_t i = 0; i < key.size(); ++i) {
    const char c = key[i];
    buffer[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
  }
  return exact_tag(std::string_view(buffer, key.size()));
}

std::optional<Recurrence> active_kind(std::string_view value) {
  if (value == "always") return Recurrence::Always;
  if (value == "once") return Recurrence::Once;
  if (value == "periodic") return Recurrence::Periodic;
  if (value == "monthly") return Recurrence::MonthlyDay;
  return std::nullopt;
}

// The weekday must be 1 to 7; it is used as an index without a check.
std::string_view weekday_key(int weekday) { return kWeekdayKeys[weekday - 1]; }

int weekday_of_key(std::string_view value) {
  const auto* named = std::find(std::begin(kWeekdayKeys), std::end(kWeekdayKeys), value);
  return named == std::end(kWeekdayKeys) ? 0 : static_cast<int>(named - kWeekdayKeys + 1);
}

std::optional<Date> dated_value(const RecordDate& date, int reference_year) {
  // A serial is the same day in every year, while a text is parsed again with the given year, so a
  // 29 February without a year can be a date for one call and none for another.
  switch (date.kind) {
  case RecordDate::Kind::Serial:
    return Date(date.serial);
  case RecordDate::Kind::Text:
    return parse_date_text(date.text, reference_year);
  default:
    return std::nullopt;
  }
}

RecordParser::RecordParser(std::vector<std::string> groups, int32_t record_color, bool main_file)
    : groups_(std::move(groups)), record_color_(record_color), main_file_(main_file) {}

bool RecordParser::take(std::string_view line) {
  // Declared outside the block because line, and the parts split from it, are views into this
  // string until the other take() returns.
  std::string untabbed;
  if (line.find('\t') != std::string_view::npos) {
    untabbed.assign(line);
    tabs_to_blanks(untabbed);
    line = untabbed;
  }
  return take(split_tag_parts(line));
}

// Lead and background are left alone so that they carry over. Only periodic and monthly are
// removed from active: a once or always named between two records stays in force for the one
// starting here. The line is already counted, so first_line is its own number, counted from 1.
void RecordParser::begin_record() {
  Record& r = current_;
  r.template_text.clear();
  r.content.clear();
  r.weekday = 1;
  r.day_of_month = 1;
  r.week = 0;
  r.repeat = 0;
  remove_kind(r.active, Recurrence::Periodic);
  remove_kind(r.active, Recurrence::MonthlyDay);
  r.priority = 1;
  r.date = RecordDate{};
  r.group.clear();
  r.color = record_color_;
  r.active_after = 0;
  r.lead_given = false;
  r.first_line = lines_;
  r.last_line = 0;
  in_record_ = true;
}

void RecordParser::set_group(std::string_view value) {
  // Stores the group list's spelling, not the line's. A name not in the list leaves the group as
  // it was, and of several equal names the last one wins.
  for (size_t i = 1; i < groups_.size(); ++i)
    if (equal_ignoring_case(groups_[i], value)) current_.group = groups_[i];
}

bool RecordParser::apply_tag(RecordTag tag, std::string_view value) {
  Record& r = current_;
  switch (tag) {
  case RecordTag::Background:
    r.background = read_int32(value);
    return true;
  case RecordTag::Color:
    r.color = read_int32(value);
    return true;
  case RecordTag::Priority:
    r.priority = read_int16(value);
    return true;
  case RecordTag::Date:
    r.date = date_of_value(value);
    return true;
  case RecordTag::ActiveBefore:
    r.lead = read_int16(value);
    r.lead_given = true;
    return true;
  case RecordTag::ActiveAfter:
    r.active_after = read_int16(value);
    return true;
  case RecordTag::Active:
    // The value is compared with its case, so "Always" names no kind; returning false sends such a
    // line to the template. A kind already listed is not added twice.
    if (const auto kind = active_kind(value)) {
      if (!names_kind(r, *kind)) r.active.push_back(*kind);
      return true;
    }
    return false;
  case RecordTag::PeriodicRepeat:
    r.repeat = read_int16(value);
    return true;
  case RecordTag::ActiveDay:
    // A day name sets only weekday and a number only day_of_month, so both can be given by
    // separate lines: "tuesday" gives weekday 3, and "0" gives day 1 through the check below.
    if (const int named = weekday_of_key(value))
      r.weekday = static_cast<int16_t>(named);
    else
      r.day_of_month = read_int16(value);
    if (r.day_of_month <= 0) r.day_of_month = 1;
    return true;
  case RecordTag::ActiveWeek:
    // Rounded down before narrowing, so that 2.9 means week 2.
    r.week = to_int16(std::floor(leading_number(value)));
    return true;
  case RecordTag::Group:
    set_group(value);
    return true;
  // Taken without storing anything, which keeps the line out of the template; inside a record it
  // still goes into content.
  case RecordTag::Name:
    return true;
  default:
    return false;
  }
}

bool RecordParser::take(const TagLineParts& p) {
  // This waits until the line after "</record>" because the caller reads record() in between and
  // must still see once, always and first_line there.
  if (ended_) {
    // Once and always last to the end of a record; the rest lasts to the next "<record>".
    remove_kind(current_.active, Recurrence::Once);
    remove_kind(current_.active, Recurrence::Always);
    current_.first_line = 0;
    ended_ = false;
  }
  // Counted before the tag is applied but after the line was split; parse_lines relies on this to
  // find the number of a refused line.
  ++lines_;
  const RecordTag tag = p.tag ? tag_of(p.key) : RecordTag::None;
  switch (tag) {
  case RecordTag::Record:
    begin_record();
    return false;
  case RecordTag::EndRecord:
    current_.last_line = lines_;
    in_record_ = false;
    ended_ = true;
    return true;
  case RecordTag::AddFile:
    // In the main file the line is kept out of the template but still reaches content. Elsewhere
    // apply_tag does not know the tag, so the line becomes template text.
    if (main_file_) {
      linked_names_.emplace_back(p.value);
      break;
    }
    [[fallthrough]];
  default:
    if (!apply_tag(tag, p.value)) current_.template_text.append(p.line).append("\r\n");
  }
  if (in_record_) current_.content.append(p.line).append("\n");
  return false;
}

namespace {

ParsedFile parse_lines(LineReader& reader, const RecordParser& start, const RecordSink& each) {
  ParsedFile out{{}, start, true, 0};
  std::string_view raw;
  try {
    while (true) {
      // No line means either the end of the file or a new start from its first line. In the second
      // case the parser goes back to the saved state, since fields and line count would otherwise
      // include the first pass, and nullptr tells the receiver to drop its records.
      if (!reader.next(raw)) {
        if (!reader.started_over()) break;
        out.parser = start;
        each(nullptr);
        continue;
      }
      // The pointer leads to the parser's own record, which the next line changes, so a receiver
      // that keeps it must copy it.
      if (out.parser.take(raw)) each(&out.parser.record());
    }
  } catch (const TagLineError&) {
    out.stopped_at = out.parser.lines() + 1;
  } catch (const NumberRangeError&) {
    out.stopped_at = out.parser.lines();
  }
  return out;
}

// Builds the keeping form on the handing-over form: records are copied as they end and cleared on
// nullptr. After an early stop, those completed before it remain.
ParsedFile collected(const std::function<ParsedFile(const RecordSink&)>& parse) {
  std::vector<Record> records;
  ParsedFile out = parse([&records](const Record* r) {
    if (r)
      records.push_back(*r);
    else
      records.clear();
  });
  out.records = std::move(records);
  return out;
}

} // namespace

ParsedFile parse_record_file(const std::string& path, const RecordParser& start, const RecordSink& each) {
  LineReader reader;
  if (!reader.open(path, EncodingCheck::AsRead)) return ParsedFile{{}, start, false, 0};
  return parse_lines(reader, start, each);
}

ParsedFile parse_record_bytes(std::string_view bytes, const RecordParser& start, const RecordSink& each) {
  LineReader reader;
  reader.open_bytes(bytes, EncodingCheck::AsRead);
  return parse_lines(reader, start, each);
}

ParsedFile parse_record_file(const std::string& path, const RecordParser& start) {
  return collected([&](const RecordSink& each) { return parse_record_file(path, start, each); });
}

ParsedFile parse_record_bytes(std::string_view bytes, const RecordParser& start) {
  return collected([&](const RecordSink& each) { return parse_record_bytes(bytes, start, each); });
}

} // namespace dv
