// The record editor's round trip. What "Speichern" writes for any loaded record is read by the
// engine as the editor's second save of it is, and a record saved twice stays as it is. (The first
// save may change lines: a yearly record without a date loads again as "immer", which the engine
// shows alike.)
#include <cstdio>
#include <string>

#include "core/engine/reader.hpp"
#include "core/records/record_editor.hpp"
#include "core/records/text_line_check.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

namespace {

using Lines = std::vector<std::string>;

struct Session {
  explicit Session(dv::Date reference) {
    engine.reference_date = reference;
    engine.group_list = {"", "Geburtstage", "Termine"};
    registry.registry_create_key(dv::kProgramKey, dv::kProgramKeyClass);
  }
  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::MemoryRegistry registry;
  dv::Engine engine{settings, prompts};
};

std::string file_bytes(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The lines "Speichern" writes for record `record` of the file, or nothing when it refuses them.
std::optional<Lines> saved_lines(const dv::fuzz::MemoryFile& file, int record, dv::Date reference) {
  Session s(reference);
  const dv::RecordEditor editor(s.engine, s.registry, file.path(), record);
  const dv::EditorValues& v = editor.values();
  if (v.recurrence == dv::Recurrence::Once && !editor.date()) return std::nullopt;
  if (dv::structure_breaking_line(dv::template_lines(v.text))) return std::nullopt;
  Lines lines = dv::compose_record(v, editor.date(), s.settings.RecordColor);
  // A line end in a box, or a number the reader cannot hold: the writer refuses the record.
  for (const std::string& line : lines)
    if (line.find_first_of("\r\n") != std::string::npos || dv::unreadable_line(line)) return std::nullopt;
  return lines;
}

// What the engine shows of a file on the reference date: the entries and the missed list.
struct Shown {
  std::vector<std::string> entries;
  std::vector<int32_t> colors;
  std::vector<std::string> missed;
  bool operator==(const Shown&) const = default;
};

Shown shown(const Lines& lines, dv::Date reference) {
  Session s(reference);
  s.engine.quiet_expansion = true;
  const std::string bytes = file_bytes(lines); // the reader keeps a view of it
  dv::LineReader reader;
  reader.open_bytes(bytes);
  dv::read_data_file(s.engine, "record.dvx", reader);
  Shown out;
  for (int i = 1; i < s.engine.next_entry; ++i) {
    out.entries.push_back(s.engine.display[i].text);
    out.colors.push_back(s.engine.display[i].color);
  }
  for (int i = 1; i <= s.engine.missed_count; ++i)
    out.missed.push_back(s.engine.missed_list[i].template_text);
  return out;
}

void print(const char* title, const Lines& lines) {
  std::fprintf(stderr, "-- %s\n", title);
  for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  static const dv::fuzz::MemoryFile file;
  dv::fuzz::Input input(data, size);
  const int record = input.byte() % 4 + 1;
  const dv::Date reference = dv::make_date(1990, 1, 1) + input.in_range(0, 60 * 366);
  file.set(input.rest());

  const auto first = saved_lines(file, record, reference);
  if (!first) return 0;
  file.set(file_bytes(*first));
  const auto second = saved_lines(file, 1, reference);
  check(second.has_value(), "a saved record is not refused when loaded again");
  file.set(file_bytes(*second));
  const auto third = saved_lines(file, 1, reference);
  if (!third || *third != *second || shown(*first, reference) != shown(*second, reference)) {
    print("first save", *first);
    print("second save", *second);
    if (third) print("third save", *third);
  }
  check(third.has_value() && *third == *second, "a record saved twice stays as it is");
  check(shown(*first, reference) == shown(*second, reference), "the engine reads both saves alike");
  return 0;
}
