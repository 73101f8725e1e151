// iCalendar export benchmark: the events of a generated file of 100,000 records over the default
// window of two years (about 200,000 events) collected and written, in CPU time of the process,
// since the machine is shared, and the peak resident memory. Not a test; run by hand:
//   ics_bench
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <sys/resource.h>

#include "bench_prompts.hpp"
#include "core/engine/state.hpp"
#include "core/ics/calendar_events.hpp"
#include "core/ics/ics_writer.hpp"

namespace {

// Birthdays with ages, once appointments, monthly and periodic records and a few always-notes.
void write_file(const std::string& path, int records) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // The fixed start value gives repeated runs the same file, so their times can be compared.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  const auto next = [&state](uint32_t bound) {
    // The product wraps at 64 bits, which unsigned arithmetic allows. The low bits of such a
    // generator repeat after short periods, so only the top 31 are used; the remainder lies within
    // 0 to bound - 1.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>((state >> 33) % bound);
  };
  for (int i = 0; i < records; ++i) {
    // A number from 0 to 99 used as a percentage: 75 yearly records, 22 once, and one each of
    // monthly, periodic and always.
    const uint32_t kind = next(100);
    std::fprintf(f, "<record>\r\n");
    if (kind < 75) {
      std::fprintf(f, "<date=%u>\r\n<active_before=%u>\r\n<group=geburtstage>\r\n", 20000 + next(25000),
                   next(15));
      std::fprintf(f, "Person %d wird am <event_dddd>, <event_d.mmmm> <years_after_date> Jahre alt\r\n", i);
    } else if (kind < 97) {
      std::fprintf(f, "<date=%u>\r\n<active=once>\r\n<group=termine>\r\n", 46000 + next(800));
      std::fprintf(f, "Termin %d: <days_before_event_text>\r\nRaum %u\r\n", i, next(400));
    } else if (kind < 98) {
      // Days 1 to 28 only, because those exist in every month, February included.
      std::fprintf(f, "<date=01.01.2020>\r\n<active=monthly>\r\n<active_day=%u>\r\nMonatlich %d\r\n",
                   1 + next(28), i);
    } else if (kind < 99) {
      // Repeats from 7 to 66, so these records differ in how many events they add to the window.
      std::fprintf(f,
                   "<date=01.01.2020>\r\n<active=periodic>\r\n<periodic_repeat=%u>\r\nAlle paar Tage %d\r\n",
                   7 + next(60), i);
    } else {
      std::fprintf(f, "<active=always>\r\nNotiz %d\r\n", i);
    }
    std::fprintf(f, "</record>\r\n");
  }
  std::fclose(f);
}

} // namespace

int main() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "dorvalen_ics_bench";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "ics_100000.dvx").string();
  write_file(path, 100000);
  dv::Settings settings;
  dv::bench::SilentPrompts prompts;
  dv::Engine engine(settings, prompts);
  // A fixed day keeps the export window, and with it the number of events, the same on whatever
  // day this runs.
  engine.reference_date = dv::make_date(2026, 12, 16);
  engine.group_list = {"", "Geburtstage", "Termine"};
  engine.data_files[1] = path;
  engine.data_file_count = 1;
  // Larger than any real run, so the first one replaces it.
  double best = 1e9;
  size_t events = 0, bytes = 0;
  for (int run = 0; run < 3; ++run) {
    const std::clock_t start = std::clock();
    // The window starts kExportDaysBack before the reference date, not on it.
    const dv::CalendarEvents found = dv::collect_calendar_events(
        engine, engine.reference_date - dv::kExportDaysBack, dv::kExportDays, "bench");
    const std::string text = dv::write_ics(found.events, "20261216T120000Z");
    // Taken while the events and the text still exist, so freeing them is not timed.
    best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    // Both results end with the run, so their sizes are kept here for the report.
    events = found.events.size();
    bytes = text.size();
  }
  // Linux reports ru_maxrss in kilobytes, hence the division by 1024. The peak belongs to the
  // whole process, so it covers all three runs and the writing of the file.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("100000 records: %zu events, %zu bytes of iCalendar, best of 3: %.2f s CPU, peak %ld MB\n",
              events, bytes, best, usage.ru_maxrss / 1024);
  std::filesystem::remove_all(folder);
  return 0;
}
