// The settings logic over a settings store filled from the input: any stored value, text or
// number, must load without an error escaping, and the store must keep numbers as numbers.
#include <string>

#include "core/engine/read_registry.hpp"
#include "core/settings/window_values.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

namespace {

// Every value the program reads; the input picks which ones it sets.
constexpr const char* kNames[] = {"DataFilename",
                                  "EditorFilename",
                                  "TextFilename",
                                  "RecordColor",
                                  "BackgroundColor",
                                  "SupressSpace",
                                  "Groups",
                                  "location",
                                  "longitude-degree",
                                  "longitude-minute",
                                  "longitude-second",
                                  "longitude-direction",
                                  "latitude-degree",
                                  "latitude-minute",
                                  "latitude-second",
                                  "latitude-direction",
                                  "Diff to GMT",
                                  "NN",
                                  "FontName",
                                  "FontSize",
                                  "FontBold",
                                  "FontItalic",
                                  "WindowState",
                                  "Left",
                                  "Top",
                                  "Width",
                                  "Height",
                                  "Intervall",
                                  "PlaySound",
                                  "SoundFile",
                                  "Date",
                                  "Version",
                                  "MissedEvents",
                                  "column0",
                                  "column3",
                                  "DaysBefore",
                                  "BirthdayColor",
                                  "SelectedText",
                                  "TermColor",
                                  "SelectedTermText",
                                  "PrefGroup",
                                  "PrintYSize",
                                  "PrintLeftborder",
                                  "PrintTopborder",
                                  "PrintFontSize",
                                  "PrintFontName",
                                  "Autostart"};

} // namespace

// The input is read as one byte for the start mode, then a run of entries: a pick byte followed by
// either a four-byte number or text up to the next NUL. The filled store is loaded through each
// reader, then written back, and one written value is inspected at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  dv::fuzz::Input input(data, size);
  dv::MemoryRegistry registry;
  registry.registry_create_key(dv::kProgramKey, dv::kProgramKeyClass);
  // Only the lowest bit counts, so an empty input, whose bytes read as 0, means not started once.
  const bool once = input.byte() & 1;
  // Each round takes at least the pick byte, so the loop ends even when the text after it is
  // empty.
  while (!input.rest().empty()) {
    const uint8_t pick = input.byte();
    // The whole byte picks the name and its top bit also picks the type, so each name can be
    // stored as text or as a number, whatever type its reader expects. With 47 names, 0x7F (127)
    // gives index 33, column0, as text, and 0x80 (128) gives index 34, column3, as a number.
    const std::string name = kNames[pick % std::size(kNames)];
    if (pick & 0x80) {
      // The full range spans 2^32 values, so the four bytes map one to one: 80 00 00 00 gives 0,
      // and an input that has run out gives INT32_MIN.
      registry.registry_write_value(dv::kProgramKey, name,
                                    static_cast<int32_t>(input.in_range(INT32_MIN, INT32_MAX)));
    } else {
      registry.registry_write_value(dv::kProgramKey, name, std::string(input.piece()));
    }
  }

  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts);
  // A fixed time keeps a run dependent on the input alone, so a recorded crash can be replayed on
  // a later day.
  const dv::FixedClock clock(dv::make_datetime(dv::make_date(2026, 12, 16), 9, 30));
  dv::Switches switches;
  switches.once = once;
  const auto result = dv::read_registry(registry, engine, clock, switches, "/nonexistent");
  // This holds in one direction only: a run started once may also load to the end.
  if (result.end_program) check(once, "ends early only when started once");
  dv::read_column_widths(registry, settings);
  dv::read_entry_memory(registry, settings);
  dv::read_print_settings(registry, settings);
  // Writing comes after all the reading, so the values stored here come from settings that took in
  // the input's values.
  dv::write_column_widths(registry, settings);
  dv::write_print_settings(registry, settings);

  dv::RegistryValue stored;
  // The value must exist and be a number even if the input never set column0 or stored text under
  // it. The type is looked at only once the read has succeeded.
  check(registry.registry_read_value(dv::kProgramKey, "column0", stored) &&
            std::holds_alternative<int32_t>(stored),
        "numbers stay numbers");
  return 0;
}
