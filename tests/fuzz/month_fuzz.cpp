// The month reader, the month list and the overview calendar over one record file. The month reader takes
// paths only, so the input goes into one in-memory file (no file on disk per input).
#include <algorithm>
#include <string>

#include "core/calendar/month_entries.hpp"
#include "core/calendar/month_list.hpp"
#include "core/calendar/overview_month.hpp"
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
  for (int day = 1; day <= 31; ++day)
    for (const std::string& text : view.month_entries[day]) listed += !text.empty();
  const std::string list = dv::month_list_text(view, dv::german_names());
  size_t lines = 0;
  for (size_t at = list.find("\r\n"); at != std::string::npos; at = list.find("\r\n", at + 2)) ++lines;
  check(lines >= listed, "every listed text has its line");

  // The overview calendar marks exactly the days that have a text.
  const dv::OverviewMonth overview = dv::overview_month(view, today);
  for (int button = 0; button < dv::kDayButtons; ++button) {
    const dv::DayButton& b = overview.buttons[static_cast<size_t>(button)];
    const bool has_text =
        b.day > 0 && std::any_of(view.month_entries[b.day].begin(), view.month_entries[b.day].end(),
                                 [](const std::string& t) { return !t.empty(); });
    check(b.marked == has_text, "a day is marked exactly when it has a text");
    check(dv::day_message(view, dv::german_names(), button).has_value() == has_text,
          "a click shows a message exactly on a day with texts");
  }
  return 0;
}
