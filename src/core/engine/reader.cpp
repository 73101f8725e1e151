#include "core/engine/reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "core/base/number.hpp"
#include "core/base/text.hpp"
#include "core/engine/evaluate.hpp"
#include "core/engine/record_parser.hpp"

namespace dv {
namespace {

// Raised when the main file links more files than data_files holds.
struct TooManyFilesError : std::runtime_error, Failure {
  TooManyFilesError() : std::runtime_error("too many linked files") {}
};

int16_t read_int16(std::string_view value) { return to_int16(leading_number(value)); }
int32_t read_int32(std::string_view value) { return to_int32(leading_number(value)); }

void set_active_day(RecordState& r, std::string_view value) {
  if (const int named = weekday_of_key(value))
    r.weekday_number = static_cast<int16_t>(named);
  else
    r.day_of_month = read_int16(value);
  if (r.day_of_month <= 0) r.day_of_month = 1;
}

// The last entry of the group list that equals the value ignoring case; none keeps the group.
void set_group(Engine& engine, std::string_view value) {
  for (size_t i = 1; i < engine.group_list.size(); ++i)
    if (equal_ignoring_case(engine.group_list[i], value)) engine.record.group = engine.group_list[i];
}

bool is_linked(const std::vector<std::string>& files, int count, const std::string& path) {
  for (int i = 1; i <= count; ++i)
    if (same_linked_file(files[static_cast<size_t>(i)], path)) return true;
  return false;
}

// The file an add_file value names: relative names are taken from the main file's folder.
std::string linked_path(const std::string& main_path, std::string_view value) {
  std::filesystem::path name(value);
  if (name.is_relative()) name = std::filesystem::path(main_path).parent_path() / name;
  return name.lexically_normal().string();
}

// A linked file joins data_files when it is a readable regular file and no duplicate.
void add_linked_file(Engine& engine, const std::string& main_path, const std::string& value) {
  const std::string path = linked_path(main_path, value);
  if (!file_exists(path) || is_linked(engine.data_files, engine.data_file_count, path)) return;
  if (engine.data_file_count >= kMaxDataFiles) throw TooManyFilesError();
  ++engine.data_file_count;
  if (static_cast<int>(engine.data_files.size()) <= engine.data_file_count)
    engine.data_files.resize(engine.data_file_count + 1);
  engine.data_files[engine.data_file_count] = path;
}

// A tag that sets a field of the record being read; false for any other tag.
bool apply_tag(Engine& engine, RecordTag tag, std::string_view value) {
  RecordState& r = engine.record;
  switch (tag) {
  case RecordTag::Background:
    r.background = read_int32(value);
    return true;
  case RecordTag::Color:
    r.color = read_int32(value);
    return true;
  case RecordTag::Priority:
    r.priority = read_int16(value);
    r.sort_date = sort_key(engine, r.priority, r.record_date);
    return true;
  case RecordTag::Date:
    set_record_date(engine, value);
    r.no_date = false;
    return true;
  case RecordTag::ActiveBefore:
    r.lead = read_int16(value);
    return true;
  case RecordTag::ActiveAfter:
    r.active_after = read_int16(value);
    return true;
  case RecordTag::Active:
    switch (active_kind(value).value_or(Recurrence::Yearly)) {
    case Recurrence::Always:
      r.always = true;
      return true;
    case Recurrence::Once:
      r.once = true;
      return true;
    case Recurrence::Periodic:
      r.periodic = true;
      return true;
    case Recurrence::MonthlyDay:
      r.monthly = true;
      return true;
    default:
      return false; // a value no kind has is template text
    }
  case RecordTag::PeriodicRepeat:
    r.repeat = read_int16(value);
    return true;
  case RecordTag::ActiveDay:
    set_active_day(r, value);
    return true;
  case RecordTag::ActiveWeek:
    r.week_number = to_int16(std::floor(leading_number(value)));
    return true;
  case RecordTag::Group:
    set_group(engine, value);
    return true;
  case RecordTag::Name:
    return true;
  default:
    return false;
  }
}

// One line of a record file, tested against the tag table in its order; the first match acts.
void read_line(Engine& engine, bool main_file, const std::string& path, const TagLineParts& p) {
  const RecordTag tag = p.tag ? tag_of(p.key) : RecordTag::None;
  switch (tag) {
  case RecordTag::Record:
    begin_record(engine);
    return;
  case RecordTag::AddFile:
    if (!main_file) break;
    add_linked_file(engine, path, std::string(p.value));
    return;
  case RecordTag::EndRecord:
    end_record(engine);
    return;
  default:
    if (apply_tag(engine, tag, p.value)) return;
  }
  engine.record.template_text.append(p.line).append("\r\n");
}

// Reads the number of a tag the way the record state takes it; throws NumberRangeError when it
// does not fit.
void read_tag_number(RecordTag tag, std::string_view value) {
  switch (tag) {
  case RecordTag::Background:
  case RecordTag::Color:
    read_int32(value);
    return;
  case RecordTag::Priority:
  case RecordTag::ActiveBefore:
  case RecordTag::ActiveAfter:
  case RecordTag::PeriodicRepeat:
    read_int16(value);
    return;
  case RecordTag::ActiveDay:
    if (weekday_of_key(value) == 0) read_int16(value);
    return;
  case RecordTag::ActiveWeek:
    to_int16(std::floor(leading_number(value)));
    return;
  default:
    return;
  }
}

} // namespace

std::vector<std::string> linked_files(const std::string& main) {
  std::vector<std::string> files = {"", main};
  const ParsedFile file = parse_record_file(main, RecordParser({}, 0, true), [](const Record*) {});
  for (const std::string& value : file.parser.linked_names()) {
    const std::string path = linked_path(main, value);
    const int count = static_cast<int>(files.size()) - 1;
    if (!file_exists(path) || is_linked(files, count, path)) continue;
    // Reading stops at the link one too many; no later one can join.
    if (count >= kMaxDataFiles) break;
    files.push_back(path);
  }
  return files;
}

void use_linked_files(Engine& engine) {
  engine.data_files = linked_files(engine.data_files[1]);
  engine.data_file_count = static_cast<int>(engine.data_files.size()) - 1;
}

bool apply_record_tag(Engine& engine, const TagLineParts& p) {
  return p.tag && apply_tag(engine, tag_of(p.key), p.value);
}

// A file name as the duplicate test compares it: absolute, with "." and ".." steps and links
// resolved, in lower case. Entries are stored resolved and names are written as the user likes, so
// only names brought to the same form can be compared.
std::string comparable_name(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
  if (ec) p = std::filesystem::absolute(path, ec).lexically_normal();
  return to_lower(p.string());
}

bool same_linked_file(const std::string& a, const std::string& b) {
  return same_comparable_names(comparable_name(a), comparable_name(b));
}

bool same_comparable_names(const std::string& first, const std::string& second) {
  return first.find(second) != std::string::npos || second.find(first) != std::string::npos;
}

std::optional<std::string> unreadable_line(std::string_view line) {
  std::string untabbed(line);
  tabs_to_blanks(untabbed);
  try {
    const TagLineParts p = split_tag_parts(untabbed);
    if (p.tag) read_tag_number(tag_of(p.key), p.value);
  } catch (const TagLineError&) {
    return std::string(trim_blanks(untabbed));
  } catch (const NumberRangeError&) {
    return to_lower(split_tag_parts(untabbed).key);
  }
  return std::nullopt;
}

TagLineParts split_tag_parts(std::string_view line) {
  TagLineParts p;
  p.line = trim_blanks(line);
  if (p.line.empty() || p.line.front() != '<') return p;
  const std::string_view l = p.line;
  const size_t eq = l.find('=');
  if (l.size() < 2 || (eq != std::string_view::npos && eq + 1 == l.size())) throw TagLineError();
  p.tag = true;
  if (eq == std::string_view::npos) {
    p.key = trim_blanks(l.substr(1, l.size() - 2));
  } else {
    p.key = trim_blanks(l.substr(1, eq - 1));
    p.value = trim_blanks(l.substr(eq + 1, l.size() - eq - 2));
  }
  return p;
}

void tabs_to_blanks(std::string& line) { std::replace(line.begin(), line.end(), '\t', ' '); }

int split_tag_line(std::string& line, std::string& key, std::string& value) {
  const TagLineParts p = split_tag_parts(line);
  key = to_lower(p.key);
  value = p.value;
  line = std::string(p.line);
  return p.tag ? kTagLine : kTextLine;
}

void begin_record(Engine& engine) {
  RecordState& r = engine.record;
  r.template_text.clear();
  r.weekday_number = 1;
  r.day_of_month = 1;
  r.week_number = 0;
  r.repeat = 0;
  r.periodic = false;
  r.monthly = false;
  r.priority = 1;
  r.record_date = engine.reference_date;
  r.event_date = engine.reference_date;
  r.sort_date = engine.reference_date;
  r.no_date = true;
  r.missed = false;
  r.group.clear();
  r.color = engine.settings.RecordColor;
  r.active_after = 0;
  r.prefix.clear();
}

namespace {

// What reading a file changes in the engine, kept so that a file found to be Windows-1252 halfway
// through can be read again from its start.
struct FileStart {
  explicit FileStart(Engine& e)
      : next_entry(e.next_entry), missed_count(e.missed_count), data_file_count(e.data_file_count),
        data_files(e.data_files.size()), record(e.record), entry(current_entry(e)),
        event_today_seen(e.event_today_seen), last_sun_times(e.last_sun_times) {}
  void restore(Engine& e) const {
    e.next_entry = next_entry;
    e.missed_count = missed_count;
    e.data_file_count = data_file_count;
    e.data_files.resize(data_files);
    e.record = record;
    // Entries after the file's first one are not filled yet: none keeps a marker of the first reading.
    e.display.resize(static_cast<size_t>(next_entry) + 1);
    current_entry(e) = entry;
    e.event_today_seen = event_today_seen;
    e.last_sun_times = last_sun_times;
    e.lines_read = 0;
  }
  int next_entry, missed_count, data_file_count;
  size_t data_files;
  RecordState record;
  DisplayEntry entry;
  bool event_today_seen;
  SunTimes last_sun_times;
};

} // namespace

void read_data_file(Engine& engine, const std::string& path) {
  LineReader reader;
  // The encoding is decided while reading, which saves a pass over large files.
  if (reader.open(path, EncodingCheck::AsRead)) return read_data_file(engine, path, reader);
  engine.current_file_name = path;
  engine.lines_read = 0;
  engine.prompts.message(file_not_found_text(path), Icon::Critical);
  engine.file_read = false;
  engine.lines_reported = 0;
}

void read_data_file(Engine& engine, const std::string& path, LineReader& reader) {
  // A copy: the caller's path may be an entry of data_files, which linked files make grow.
  const std::string file = path;
  engine.current_file_name = file;
  engine.lines_read = 0;
  engine.file_read = true;
  const bool main_file = engine.data_files.size() > 1 && file == engine.data_files[1];
  try {
    const FileStart start(engine);
    std::string_view raw;
    std::string untabbed;
    while (true) {
      if (!reader.next(raw)) {
        if (!reader.started_over()) break;
        engine.lines_reported = engine.lines_read;
        start.restore(engine);
        continue;
      }
      ++engine.lines_read;
      if (reader.line_has_tab()) {
        untabbed.assign(raw);
        tabs_to_blanks(untabbed);
        raw = untabbed;
      }
      read_line(engine, main_file, file, split_tag_parts(raw));
    }
  } catch (const Failure&) {
    engine.prompts.message(file_read_error_text(file, engine.lines_read), Icon::Critical);
    engine.file_read = false;
  }
  engine.lines_reported = 0;
}

void report_reading_message(Engine& engine, const std::string& text) {
  if (engine.lines_reported > 0 && engine.lines_read <= engine.lines_reported) return;
  engine.prompts.message(text, Icon::Critical);
}

std::string file_not_found_text(const std::string& path) { return kErrorTexts[2] + "\r\n" + path; }

std::string file_read_error_text(const std::string& path, int line) {
  return "Fehler beim Lesen der Datei\r\n" + path + "\r\nZeile " + std::to_string(line);
}

bool file_exists(const std::string& path) {
  std::FILE* f = open_regular_file(path);
  if (!f) return false;
  std::fclose(f);
  return true;
}

int index_records(Engine& engine, const std::string& path, std::vector<int>& starts, std::vector<int>& ends) {
  LineReader reader;
  if (reader.open(path)) return index_records(reader, starts, ends);
  starts.assign(1, 0);
  ends.assign(1, 0);
  engine.prompts.message(file_not_found_text(path), Icon::Critical);
  return 0;
}

int index_records(LineReader& reader, std::vector<int>& starts, std::vector<int>& ends) {
  RecordIndex index;
  std::string_view raw;
  try {
    while (reader.next(raw)) index.take(raw);
  } catch (const Failure&) {
  }
  starts = std::move(index.starts);
  ends = std::move(index.ends);
  return index.count;
}

RecordMark RecordIndex::take(std::string_view line) {
  // Only a line that begins with "<" once blanks are trimmed can be a tag line.
  size_t first = 0;
  while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
  if (first == line.size() || line[first] != '<') return take(TagLineParts{});
  std::string untabbed;
  if (line.find('\t') != std::string_view::npos) {
    untabbed.assign(line);
    tabs_to_blanks(untabbed);
    line = untabbed;
  }
  return take(split_tag_parts(line));
}

RecordMark RecordIndex::take(const TagLineParts& parts) {
  ++lines;
  const RecordTag tag = parts.tag ? tag_of(parts.key) : RecordTag::None;
  if (tag != RecordTag::Record && tag != RecordTag::EndRecord) return RecordMark::None;
  const auto slot = static_cast<size_t>(count) + 1;
  if (starts.size() <= slot) {
    starts.resize(slot + 1, 0);
    ends.resize(slot + 1, 0);
  }
  if (tag == RecordTag::Record) {
    starts[slot] = lines;
    return RecordMark::Start;
  }
  ends[slot] = lines;
  ++count;
  return RecordMark::End;
}

} // namespace dv
