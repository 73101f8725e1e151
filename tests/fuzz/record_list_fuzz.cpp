// The record list over one record file: a row per record the index finds, dates marked wrong
// exactly when they cannot be read, the filter finding each row by its own preview; and the link
// list of the same file.
#include <string>

#include "core/base/text.hpp"
#include "core/display/groups.hpp"
#include "core/engine/reader.hpp"
#include "core/records/links.hpp"
#include "core/records/record_list.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  static const dv::fuzz::MemoryFile file;
  dv::fuzz::Input input(data, size);
  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts);
  engine.quiet_expansion = true;
  engine.reference_date = dv::make_date(2000, 1, 1) + input.in_range(0, 40 * 366);
  engine.group_list = dv::default_group_list();
  file.set(input.rest());

  const dv::RecordList list = dv::load_record_list(engine, file.path());
  // The index may hold one more start, of a record that never ends.
  check(list.starts.size() >= list.rows.size() + 1 && list.starts.size() <= list.rows.size() + 2,
        "a row per indexed record");
  for (size_t i = 0; i < list.rows.size(); ++i) {
    const dv::RecordRow& row = list.rows[i];
    check(row.record == static_cast<int>(i) + 1, "rows in file order");
    check(row.wrong_date == (!row.date.empty() && !row.date_value), "wrong date exactly when unreadable");
    check(row.height >= dv::kTwipsPerLine, "at least one line high");
    check(dv::row_matches_filter(row, dv::german_names(), dv::to_lower(row.preview)),
          "a row matches its own preview");
    dv::row_date_text(row, dv::german_names());
  }

  // The window's link list of the same file, by the reader's rule: no link leads to the main file
  // or to the file of an earlier link that the reader reads.
  const std::vector<std::string> links = dv::read_link_list(file.path());
  for (size_t j = 0; j < links.size(); ++j) {
    const std::string later = dv::linked_file_path(file.path(), links[j]);
    check(!dv::same_linked_file(file.path(), later), "no link to the main file");
    for (size_t i = 0; i < j; ++i) {
      const std::string earlier = dv::linked_file_path(file.path(), links[i]);
      check(!dv::file_exists(earlier) || !dv::same_linked_file(earlier, later),
            "no link to a file read before");
    }
  }
  return 0;
}
