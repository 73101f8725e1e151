// The quick-entry formats file, and the records the quick entry writes with each of its formats: a
// record the entry does not refuse is one record of exactly its own lines when read back.
#include <string>

#include "core/base/text.hpp"
#include "core/engine/reader.hpp"
#include "core/records/entry_formats.hpp"
#include "core/records/quick_entry.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

// Joins the lines the record is written as with CR LF and reads the bytes back twice, once
// counting lines and once through the record index. A text that carried a line end or a closing
// tag of its own into the file would upset one of the two counts.
void check_entry_record(const dv::EntryRecord& record) {
  using dv::fuzz::check;
  // A refused record is never written, so nothing is claimed about how it would read back.
  if (dv::unsafe_entry_line(record)) return;
  std::vector<std::string> lines;
  dv::append_entry_record(lines, record, 0);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";

  dv::LineReader reader;
  reader.open_bytes(bytes);
  std::string_view line;
  size_t count = 0;
  while (reader.next(line)) ++count;
  check(count == lines.size(), "every written line reads back as one line");
  // Counting used the reader up, so the index needs the bytes opened afresh.
  reader.open_bytes(bytes);
  std::vector<int> starts, ends;
  check(dv::index_records(reader, starts, ends) == 1, "one record written, one record read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  // One file serves every run of the process; set() cuts it to length 0 first, so no bytes of a
  // longer earlier input stay behind.
  static const dv::fuzz::MemoryFile file;
  dv::fuzz::Input input(data, size);
  const int choice = input.byte();
  const std::string name(input.piece());
  const std::string lead(input.piece());
  file.set(input.rest());

  const auto formats = dv::read_entry_formats(file.path());
  check(formats.has_value(), "an open file is read");
  check(formats->size() <= dv::kMaxEntryFormats, "at most 25 formats");
  for (const dv::EntryFormat& f : *formats)
    for (const std::string* field : {&f.label, &f.before, &f.after}) {
      check(dv::trim_blanks(*field) == *field, "fields trimmed");
      check(field->find_first_of("\r\n") == std::string::npos, "fields hold no line end");
    }
  // -1 stands for no choice when the file gave no formats, which also avoids a remainder by zero.
  // With 3 formats a choice byte of 7 picks index 1.
  const int chosen = formats->empty() ? -1 : choice % static_cast<int>(formats->size());
  const dv::EntryFormat format = dv::chosen_format(*formats, chosen);
  const std::string text_line = dv::entry_text_line(format, name);
  // 29 February needs a leap year, which 2024 is.
  for (const dv::EntryKind kind : {dv::EntryKind::Birthday, dv::EntryKind::Appointment})
    check_entry_record({kind, dv::make_date(2024, 2, 29), 255, lead, text_line});
  return 0;
}
