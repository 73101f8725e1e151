// A record file as the main file, its linked files, the sorted display and its exports. Reading is
// done twice, with the encoding decided while reading and beforehand, through buffers of different
// sizes: both must give the same lists. The record index must count the records the tag lines hold.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/display/ansi_writer.hpp"
#include "core/display/groups.hpp"
#include "core/display/rtf_writer.hpp"
#include "core/display/show_data.hpp"
#include "core/engine/occurrences.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/record_parser.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

namespace {

namespace fs = std::filesystem;

// A folder with files the input can link: records, a nested folder, a file that links on, and a
// folder where a file is expected.
const fs::path& link_folder() {
  static const fs::path folder = [] {
    const fs::path f = dv::fuzz::scratch_folder();
    fs::create_directories(f / "sub");
    fs::create_directories(f / "folder.dvx");
    std::ofstream(f / "a.dvx", std::ios::binary) << "<record>\r\n<date=1.1.1960>\r\nA <d>\r\n</record>\r\n";
    std::ofstream(f / "sub" / "b.dvx", std::ios::binary)
        << "<record>\r\n<active=always>\r\n<group=termine>\r\nB\r\n</record>\r\n<add_file=../a.dvx>\r\n";
    std::ofstream(f / "c.dvx", std::ios::binary) << "<record>\r\n<date=xx>\r\n\xE4rger\r\n</record>";
    return f;
  }();
  return folder;
}

struct Outcome {
  bool file_read = false;
  int data_file_count = 0;
  std::vector<std::string> shown;
  std::vector<std::string> missed;
  std::vector<std::string> messages;
  bool operator==(const Outcome&) const = default;
};

Outcome read_and_display(std::string_view bytes, dv::Date today, dv::EncodingCheck check,
                         size_t buffer_size) {
  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts);
  engine.reference_date = today;
  engine.group_list = dv::default_group_list();
  engine.data_files[1] = (link_folder() / "main.dvx").string();

  dv::LineReader reader;
  reader.set_buffer_size(buffer_size);
  reader.open_bytes(bytes, check);
  dv::read_data_file(engine, engine.data_files[1], reader);
  Outcome out;
  out.file_read = engine.file_read;
  // Linked files are read after the main file, as the display build does.
  for (int f = 2; f <= engine.data_file_count; ++f) {
    const std::string path = engine.data_files[f];
    dv::read_data_file(engine, path);
  }
  const dv::SortedTable table = dv::sort_by_group(engine);
  const dv::DisplayResult shown = dv::display(engine, table);
  if (shown.text) {
    dv::write_rtf(*shown.text);
    dv::write_ansi(*shown.text);
  }
  out.data_file_count = engine.data_file_count;
  // Deciding while reading decodes as UTF-8 what it read before a start-over, and everything when
  // an error ends the file before the first byte that is not UTF-8; deciding first decodes the
  // whole file as Windows-1252. So a message quoting a line, and every text of a file that ended
  // early, agree only in their ASCII.
  const auto ascii = [](const std::string& text) {
    std::string out;
    for (const char c : text)
      if (static_cast<unsigned char>(c) < 0x80) out += c;
    return out;
  };
  const auto kept = [&](const std::string& text) { return out.file_read ? text : ascii(text); };
  for (int i = 1; i < engine.next_entry; ++i) out.shown.push_back(kept(engine.display[i].text));
  for (int i = 1; i <= engine.missed_count; ++i)
    out.missed.push_back(kept(engine.missed_list[i].template_text));
  for (const auto& message : prompts.messages) out.messages.push_back(ascii(message.text));
  return out;
}

// Records as "</record>" tag lines count them, through the public tag-line splitter, up to a line
// that cannot be split (where the reader gives up on the file).
struct TagCount {
  int records = 0;
  bool split_all = true;
};

TagCount records_by_tag_lines(std::string_view bytes) {
  dv::LineReader reader;
  reader.open_bytes(bytes);
  TagCount count;
  std::string_view raw;
  std::string line, key, value;
  while (reader.next(raw)) {
    line.assign(raw);
    dv::tabs_to_blanks(line);
    try {
      dv::split_tag_line(line, key, value);
    } catch (const dv::TagLineError&) {
      count.split_all = false;
      return count;
    }
    if (key == "/record") ++count.records;
  }
  return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  dv::fuzz::Input input(data, size);
  const dv::Date today = dv::make_date(2000, 1, 1) + input.in_range(0, 40 * 366);
  const size_t buffer_size = 1 + input.byte() % 32;
  const std::string_view bytes = input.rest();

  const Outcome as_read = read_and_display(bytes, today, dv::EncodingCheck::AsRead, buffer_size);
  const Outcome whole = read_and_display(bytes, today, dv::EncodingCheck::WholeFileFirst, 1 << 16);
  if (!(as_read == whole))
    for (const Outcome* o : {&as_read, &whole}) {
      std::fprintf(stderr, "-- read %d, files %d\n", o->file_read, o->data_file_count);
      for (const auto* list : {&o->shown, &o->missed, &o->messages})
        for (const std::string& text : *list) std::fprintf(stderr, "%s\n", text.c_str());
    }
  check(as_read == whole, "same lists and messages however the encoding is decided");

  const TagCount by_tags = records_by_tag_lines(bytes);
  dv::LineReader reader;
  reader.set_buffer_size(buffer_size);
  reader.open_bytes(bytes);
  std::vector<int> starts, ends;
  check(dv::index_records(reader, starts, ends) == by_tags.records, "the index counts every record");
  // Numbers out of range end the reading too, so only one direction holds.
  if (!by_tags.split_all) check(!as_read.file_read, "a tag line that cannot be split ends the reading");

  // The record parser ends the records the index finds, at its lines, and where the display reads
  // the whole file, so does the parser.
  const dv::ParsedFile parsed =
      dv::parse_record_bytes(bytes, dv::RecordParser(dv::default_group_list(), 0, true));
  check(parsed.records.size() <= static_cast<size_t>(by_tags.records), "no more records than end marks");
  if (as_read.file_read) check(parsed.stopped_at == 0, "the parser reads what the display reads");
  if (parsed.stopped_at == 0)
    check(static_cast<int>(parsed.records.size()) == by_tags.records, "every record");
  for (size_t i = 0; i < parsed.records.size(); ++i)
    check(parsed.records[i].first_line == starts[i + 1] && parsed.records[i].last_line == ends[i + 1],
          "the records at the index's lines");

  // Their days in a window: in order, each once, inside it, on the event day the text is read for.
  const dv::Date from = today - 40;
  const dv::Date to = today + 400;
  for (const dv::Record& r : parsed.records) {
    const auto days = dv::occurrences(r, from, to, {dv::Feb29Day::February28});
    const bool always = dv::recurrence(r) == dv::Recurrence::Always;
    for (size_t i = 0; i < days.size(); ++i) {
      check(days[i].day >= from && days[i].day <= to, "occurrences inside the window");
      check(i == 0 || days[i - 1].day < days[i].day, "occurrences in order, each day once");
      check(always || days[i].event_date == days[i].day, "an occurrence is its own event day");
    }
    if (always) check(days.size() == static_cast<size_t>(to - from + 1), "always: every day");
  }
  return 0;
}
