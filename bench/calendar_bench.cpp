// Calendar benchmark: the overview month (the month evaluation of every record file and the
// grid) on generated files of 10,000 and 100,000 records, in CPU time of the process, since the
// machine is shared. Not a test; run by hand:
//   calendar_bench [folder]
// The files stay in `folder` when one is given, for timing `dorvalen-cli calendar` on them.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "bench_prompts.hpp"
#include "core/calendar/month_entries.hpp"
#include "core/calendar/overview_month.hpp"
#include "core/engine/state.hpp"

namespace {

// Birthdays with ages, once appointments, name days with date texts and a few notes without a
// date (which fall on today's day every month).
void write_file(const std::string& path, int records) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  uint64_t state = 0x9E3779B97F4A7C15ull;
  const auto next = [&state](uint32_t bound) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>((state >> 33) % bound);
  };
  for (int i = 0; i < records; ++i) {
    const uint32_t kind = next(100);
    std::fprintf(f, "<record>\r\n");
    if (kind < 70) {
      std::fprintf(f, "<date=%u>\r\n<active_before=%u>\r\n<color=255>\r\n<group=geburtstage>\r\n",
                   20000 + next(25000), next(15));
      std::fprintf(f, "Person %d wird am <event_dddd>, <event_d.mmmm> <years_after_date> Jahre alt\r\n", i);
    } else if (kind < 90) {
      std::fprintf(f, "<date=%u>\r\n<active=once>\r\n<group=termine>\r\n", 45000 + next(1000));
      std::fprintf(f, "\tTermin %d: <days_before_event_text>, <dd.mm.yyyy>\r\n\tRaum %u\r\n", i, next(400));
    } else if (kind < 99) {
      std::fprintf(f, "<date=%02u.%02u.1980>\r\n<priority=2>\r\nNamenstag %d\r\n", 1 + next(28), 1 + next(12),
                   i);
    } else {
      std::fprintf(f, "<active=always>\r\nNotiz %d\r\n", i);
    }
    std::fprintf(f, "</record>\r\n");
  }
  std::fclose(f);
}

} // namespace

int main(int argc, char** argv) {
  const bool keep = argc > 1;
  const std::filesystem::path folder =
      keep ? std::filesystem::path(argv[1])
           : std::filesystem::temp_directory_path() / "dorvalen_calendar_bench";
  std::filesystem::create_directories(folder);
  const dv::Date today = dv::make_date(2026, 12, 16);
  for (int records : {10000, 100000}) {
    const std::string path = (folder / ("calendar_" + std::to_string(records) + ".dvx")).string();
    write_file(path, records);
    dv::Settings settings;
    dv::bench::SilentPrompts prompts;
    dv::Engine engine(settings, prompts);
    engine.data_files[1] = path;
    engine.data_file_count = 1;
    dv::MonthView view;
    view.view_year = 2026;
    view.view_month = 12;
    double best = 1e9;
    size_t texts = 0;
    for (int run = 0; run < 5; ++run) {
      const std::clock_t start = std::clock();
      dv::collect_month_entries(engine, view, today);
      const dv::OverviewMonth grid = dv::overview_month(view, today);
      best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
      texts = 0;
      for (const auto& day : view.month_entries) texts += day.size();
      if (grid.first_button != 1) return 1;
    }
    std::printf(
        "%7d records, %5.1f MB: overview month %.3f s CPU (best of 5), %zu texts in December, %d messages\n",
        records, static_cast<double>(std::filesystem::file_size(path)) / 1e6, best, texts, prompts.count);
  }
  if (!keep) std::filesystem::remove_all(folder);
  return 0;
}
