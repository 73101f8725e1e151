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
  // An entry goes to each shown group of its name (a name the file lists twice takes it twice), and
  // to no other; an entry of a shown group, or without one, is not lost.
  bool shown_group = group_of_entry.empty();
  for (size_t g = 1; g < groups.size() && g <= static_cast<size_t>(dv::kShownGroups); ++g)
    shown_group = shown_group || dv::equal_ignoring_case(groups[g], group_of_entry);
  check(!shown_group || !table.rows.empty(), "an entry of a shown group is sorted in");
  for (const dv::SortedRow& row : table.rows)
    check(dv::equal_ignoring_case(groups[static_cast<size_t>(row.group)], group_of_entry),
          "an entry is sorted only into groups of its name");
  return 0;
}
