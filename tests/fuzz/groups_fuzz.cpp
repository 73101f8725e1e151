// The group list file, and the display sorted by the list it gives.
#include "core/display/groups.hpp"
#include "core/display/show_data.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  dv::fuzz::Input input(data, size);
  const std::string group_of_entry(input.piece());
  dv::LineReader lines;
  lines.open_bytes(input.rest());
  const dv::TextFile file = dv::read_text_file(lines);

  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts);
  const bool listed = dv::load_groups(engine, file);
  const auto& groups = engine.group_list;
  check(!groups.empty() && groups[0].empty(), "entry 0 empty");
  check(groups.size() <= dv::kMaxGroups + 1, "at most 100 groups");
  if (!listed) check(groups == dv::default_group_list(), "the default list otherwise");

  engine.display[1].text = "x";
  engine.display[1].group = group_of_entry;
  engine.next_entry = 2;
  const dv::SortedTable table = dv::sort_by_group(engine);
  check(table.rows.size() <= 1, "an entry is sorted into one group at most");
  return 0;
}
