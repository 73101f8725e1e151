// The record editor's load and compose: a record loaded from any file and written back as the
// editor writes it must load again into boxes that write the very same lines.
#include <string>
#include <vector>

#include "core/display/groups.hpp"
#include "core/records/record_editor.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

namespace {

std::string file_of(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  static const dv::fuzz::MemoryFile original, written;
  dv::fuzz::Input input(data, size);
  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts);
  engine.quiet_expansion = true;
  engine.reference_date = dv::make_date(2000, 1, 1) + input.in_range(0, 40 * 366);
  engine.group_list = dv::default_group_list();
  dv::MemoryRegistry registry;
  const int record = 1 + input.byte() % 4;
  original.set(input.rest());

  dv::RecordEditor loaded(engine, registry, original.path(), record);
  if (record > loaded.record_count()) return 0;
  const std::vector<std::string> lines =
      dv::compose_record(loaded.values(), loaded.date(), settings.RecordColor);
  written.set(file_of(lines));
  dv::RecordEditor again(engine, registry, written.path(), 1);
  check(again.record_count() == 1, "the written record is one record");
  check(again.date() == loaded.date(), "the date survives");
  check(dv::compose_record(again.values(), again.date(), settings.RecordColor) == lines,
        "loading what the editor wrote gives the same lines");
  return 0;
}
