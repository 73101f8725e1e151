// The month reader and the month list over one record file. The month reader takes paths only, so
// the input goes into one in-memory file (no file on disk per input).
#include <string>

#include "core/calendar/month_entries.hpp"
#include "core/calendar/month_list.hpp"
#include "fuzz/fuzz_support.hpp"
#include "support/recording_prompts.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using dv::fuzz::check;
  static const dv::fuzz::MemoryFile file;
  dv::fuzz::Input input(data, size);
  dv::MonthView view;
  view.view_month = input.in_range(1, 12);
  view.view_year = input.in_range(1900, 2100);
  const dv::Date today = dv::make_date(view.view_year, view.view_month, 1) + input.in_range(0, 400);
  file.set(input.rest());

  dv::Settings settings;
  dv::test::RecordingPrompts prompts;
  dv::Engine engine(settings, prompts);
  engine.quiet_expansion = true;
  engine.reference_date = today;
  engine.data_files[1] = file.path();
  const bool complete = dv::collect_month_entries(engine, view, today);
  check(engine.reference_date == today, "reference date restored");
  check(complete == prompts.messages.empty(), "a message exactly when the run ends early");

  size_t listed = 0;
  for (int day = 1; day <= 31; ++day) {
    check(view.month_entry_count[day] >= 0 && view.month_entry_count[day] <= dv::kMonthSlots,
          "at most ten a day");
    for (int slot = 1; slot <= 5; ++slot) listed += !view.month_entries[day][slot].empty();
  }
  const std::string list = dv::month_list_text(view, dv::german_names());
  size_t lines = 0;
  for (size_t at = list.find("\r\n"); at != std::string::npos; at = list.find("\r\n", at + 2)) ++lines;
  check(lines >= listed, "every listed text has its line");
  return 0;
}
