#include "core/engine/reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "core/base/number.hpp"
#include "core/base/text.hpp"
#include "core/engine/evaluate.hpp"

namespace dv {
namespace {

// Raised when the main file links more files than data_files holds.
struct TooManyFilesError : std::runtime_error {
  TooManyFilesError() : std::runtime_error("too many linked files") {}
};

constexpr std::string_view kWeekdayKeys[7] = {"sunday",   "monday", "tuesday", "wednesday",
                                              "thursday", "friday", "saturday"};

int16_t read_int16(std::string_view value) { return to_int16(leading_number(value)); }
int32_t read_int32(std::string_view value) { return to_int32(leading_number(value)); }

void set_active_day(RecordState& r, std::string_view value) {
  const auto* named = std::find(std::begin(kWeekdayKeys), std::end(kWeekdayKeys), value);
  if (named != std::end(kWeekdayKeys))
    r.weekday_number = static_cast<int16_t>(named - kWeekdayKeys + 1);
  else
    r.day_of_month = read_int16(value);
  if (r.day_of_month <= 0) r.day_of_month = 1;
}

void set_group(Engine& engine, std::string_view value) {
  const std::string wanted = to_lower(value);
  for (size_t i = 1; i < engine.group_list.size(); ++i)
    if (to_lower(engine.group_list[i]) == wanted) engine.record.group = engine.group_list[i];
}

bool is_linked(const Engine& engine, const std::string& name) {
  for (int i = 1; i <= engine.data_file_count; ++i) {
    const std::string entry = to_lower(engine.data_files[i]);
    if (entry.find(name) != std::string::npos || name.find(entry) != std::string::npos) return true;
  }
  return false;
}

// A linked file joins data_files when it can be read and is no duplicate: a name that is a
// substring of an entry, or has one as its substring, in lower case.
void add_linked_file(Engine& engine, const std::string& main_path, const std::string& value) {
  std::filesystem::path name(value);
  if (name.is_relative()) name = std::filesystem::path(main_path).parent_path() / name;
  const std::string path = name.string();
  if (!file_exists(path) || is_linked(engine, to_lower(value))) return;
  if (engine.data_file_count >= kMaxDataFiles) throw TooManyFilesError();
  ++engine.data_file_count;
  if (static_cast<int>(engine.data_files.size()) <= engine.data_file_count)
    engine.data_files.resize(engine.data_file_count + 1);
  engine.data_files[engine.data_file_count] = path;
}

void append_template_line(RecordState& r, const std::string& line) {
  r.template_text += line;
  r.template_text += "\r\n";
}

// One line of a record file, tested against the tag table in its order; the first match acts.
void read_line(Engine& engine, bool main_file, const std::string& path, const std::string& line,
               const std::string& key, const std::string& value) {
  RecordState& r = engine.record;
  if (key == "record")
    begin_record(engine);
  else if (key == "add_file" && main_file)
    add_linked_file(engine, path, value);
  else if (key == "background")
    r.background = read_int32(value);
  else if (key == "color")
    r.color = read_int32(value);
  else if (key == "priority") {
    r.priority = read_int16(value);
    set_sort_key(engine, r.priority, r.record_date);
  } else if (key == "date") {
    set_record_date(engine, value);
    r.no_date = false;
  } else if (key == "active_before")
    r.lead = read_int16(value);
  else if (key == "active_after")
    r.active_after = read_int16(value);
  else if (key == "active" && value == "always")
    r.always = true;
  else if (key == "active" && value == "once")
    r.once = true;
  else if (key == "active" && value == "periodic")
    r.periodic = true;
  else if (key == "active" && value == "monthly")
    r.monthly = true;
  else if (key == "periodic_repeat")
    r.repeat = read_int16(value);
  else if (key == "active_day")
    set_active_day(r, value);
  else if (key == "active_week")
    r.week_number = to_int16(std::floor(leading_number(value)));
  else if (key == "group")
    set_group(engine, value);
  else if (key == "/record")
    end_record(engine);
  else if (key == "name" || key == "firstname")
    return;
  else
    append_template_line(r, line);
}

} // namespace

void tabs_to_blanks(std::string& line) { std::replace(line.begin(), line.end(), '\t', ' '); }

int split_tag_line(std::string& line, std::string& key, std::string& value) {
  const std::string_view trimmed = trim_blanks(line);
  line.erase(static_cast<size_t>(trimmed.data() + trimmed.size() - line.data()));
  line.erase(0, static_cast<size_t>(trimmed.data() - line.data()));
  key.clear();
  value.clear();
  if (line.empty() || line.front() != '<') return kTextLine;

  const std::string_view l = line;
  const size_t eq = l.find('=');
  if (l.size() < 2 || eq + 1 == l.size()) throw TagLineError();
  if (eq == std::string_view::npos) {
    key = to_lower(trim_blanks(l.substr(1, l.size() - 2)));
  } else {
    key = to_lower(trim_blanks(l.substr(1, eq - 1)));
    value = trim_blanks(l.substr(eq + 1, l.size() - eq - 2));
  }
  return kTagLine;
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
  engine.display[engine.next_entry].sort_date = engine.reference_date;
  r.no_date = true;
  r.missed = false;
  r.group.clear();
  r.color = engine.settings.RecordColor;
  r.active_after = 0;
  engine.display[engine.next_entry].prefix.clear();
}

void read_data_file(Engine& engine, const std::string& path) {
  // A copy: the caller's path may be an entry of data_files, which linked files make grow.
  const std::string file = path;
  engine.current_file_name = file;
  engine.lines_read = 0;
  engine.file_read = true;
  const bool main_file = engine.data_files.size() > 1 && file == engine.data_files[1];
  try {
    LineReader reader;
    if (!reader.open(file)) throw std::runtime_error("file not found");
    std::string_view raw;
    std::string line, key, value;
    while (reader.next(raw)) {
      ++engine.lines_read;
      line.assign(raw);
      tabs_to_blanks(line);
      split_tag_line(line, key, value);
      read_line(engine, main_file, file, line, key, value);
    }
  } catch (const std::exception&) {
    engine.prompts.message(kErrorTexts[2], Icon::Critical);
    engine.file_read = false;
  }
}

bool file_exists(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

int index_records(Engine& engine, const std::string& path, std::vector<int>& starts, std::vector<int>& ends) {
  starts.assign(1, 0);
  ends.assign(1, 0);
  LineReader reader;
  if (!reader.open(path)) {
    engine.prompts.message(kErrorTexts[2], Icon::Critical);
    return 0;
  }
  int count = 1;
  int number = 0;
  std::string_view raw;
  std::string line, key, value;
  try {
    while (reader.next(raw)) {
      ++number;
      if (raw.empty()) continue;
      line.assign(raw);
      tabs_to_blanks(line);
      if (split_tag_line(line, key, value) != kTagLine) continue;
      if (key != "record" && key != "/record") continue;
      if (static_cast<int>(starts.size()) <= count) {
        starts.resize(count + 1, 0);
        ends.resize(count + 1, 0);
      }
      if (key == "record") {
        starts[count] = number;
      } else {
        ends[count] = number;
        ++count;
      }
    }
  } catch (const std::exception&) {
  }
  return count - 1;
}

} // namespace dv
