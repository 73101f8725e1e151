// Engine benchmark: generates record files of mixed kinds with templates and measures reading,
// evaluating and expanding them (records per second, peak memory). Not a test; run by hand:
//   engine_bench [folder [records]]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_prompts.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/reader.hpp"
#include "core/engine/state.hpp"

namespace {

// A linear congruential generator with a fixed seed, so repeated runs of one build work on the
// same data. The low bits of such a generator repeat after short periods, so the upper 31 are
// used. The result lies in 0 to bound - 1, and bound must not be 0.
struct Random {
  uint64_t state = 0x9E3779B97F4A7C15ull;
  uint32_t next(uint32_t bound) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>((state >> 33) % bound);
  }
};

const char* const kFirstNames[] = {"Anna", "Bärbel", "Clara", "Dieter", "Eva", "Frank", "Jürgen", "Hans"};
const char* const kWeekdays[] = {"sunday",   "monday", "tuesday", "wednesday",
                                 "thursday", "friday", "saturday"};

// One record of a kind picked at random, in the form the program's writers use.
void write_record(std::FILE* f, Random& rnd, int i) {
  // Serial, lead and name are drawn for every record, even for kinds that do not write them. An
  // added or removed draw changes all records after it, and figures from before and after are then
  // no longer taken on the same data.
  const int serial = 20000 + static_cast<int>(rnd.next(25000)); // 1954 .. 2023
  const int lead = static_cast<int>(rnd.next(15));
  const char* name = kFirstNames[rnd.next(8)];
  std::fprintf(f, "\r\n<record>\r\n");
  // The limits below are cumulative percentages: 50 yearly birthdays, 15 once, 10 periodic, 10
  // monthly by day number, 7 monthly by weekday, 7 name days and 1 always visible. A value of 64
  // is a once appointment, 65 is already periodic.
  const uint32_t kind = rnd.next(100);
  if (kind < 50) {
    std::fprintf(f, "<date=%d>\r\n<active_before=%d>\r\n<group=geburtstage>\r\n", serial, lead);
    std::fprintf(f, "%s %d hat am <event_dddd>, <event_d.mmmm> Geburtstag (<years_after_date> Jahre)\r\n",
                 name, i);
  } else if (kind < 65) {
    std::fprintf(f, "<date=%d>\r\n<active=once>\r\n<active_before=%d>\r\n<group=termine>\r\n",
                 45000 + rnd.next(800), lead);
    std::fprintf(f, "\tTermin %d: <days_before_event_text_first>, <dd.mm.yyyy>\r\n\tRaum %d\r\n", i,
                 rnd.next(400));
  } else if (kind < 75) {
    std::fprintf(f, "<date=%d>\r\n<active=periodic>\r\n<periodic_repeat=%d>\r\n<active_before=%d>\r\n",
                 44000 + rnd.next(500), 7 + rnd.next(50), lead);
    std::fprintf(f, "Alle paar Tage %d: <event_d.m.yyyy>\r\n", i);
  } else if (kind < 85) {
    // The day is a number from 1 to 31, so some records name a day that short months lack. The
    // colour stays below 2 to the power of 24.
    std::fprintf(f, "<active=monthly>\r\n<active_day=%d>\r\n<active_before=%d>\r\n<color=%d>\r\n",
                 1 + rnd.next(31), lead, rnd.next(16777216));
    std::fprintf(f, "Monatlich %d am <event_d.m.>\r\n", i);
  } else if (kind < 92) {
    // Here the same active_day tag carries a weekday name, and active_week with 1 to 5 goes with
    // it.
    std::fprintf(f, "<active=monthly>\r\n<active_day=%s>\r\n<active_week=%d>\r\n<active_before=%d>\r\n",
                 kWeekdays[rnd.next(7)], 1 + rnd.next(5), lead);
    std::fprintf(f, "Stammtisch %d, <event_ddd> <event_dd.mm.>\r\n", i);
  } else if (kind < 99) {
    // This kind writes its date as dd.mm.yyyy instead of a serial number, so both notations occur
    // in the file.
    const dv::Ymd p = dv::to_ymd(dv::Date(serial));
    std::fprintf(f, "<date=%02d.%02d.%04d>\r\n<priority=2>\r\n<active_before=%d>\r\n<group=namenstage>\r\n",
                 p.day, p.month, p.year, lead);
    std::fprintf(f, "Namenstag %d: %s\r\n", i, name);
  } else {
    std::fprintf(f, "<active=always>\r\n<name=Notiz>\r\nImmer sichtbar %d\r\n", i);
  }
  std::fprintf(f, "</record>\r\n");
}

void generate(const std::string& path, int records) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // The generator starts anew for each file, so a smaller file holds the same records as the
  // beginning of a larger one.
  Random rnd;
  for (int i = 1; i <= records; ++i) write_record(f, rnd, i);
  std::fclose(f);
}

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// This is a high-water mark that does not fall again when memory is freed. On Linux ru_maxrss is
// in KiB.
long peak_rss_kib() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Called before every run, because reading works on counters kept in the engine. Without the
// reset, the counts of due and missed records would no longer belong to a single run. Files and
// entries are counted from 1, so slot 0 of data_files stays unused here.
void prepare(dv::Engine& engine, const std::string& path) {
  engine.reference_date = dv::make_date(2024, 6, 15);
  engine.last_start_date = "08.06.2024";
  engine.group_list = {"", "Geburtstage", "Namenstage", "Termine", "Sonstiges"};
  engine.data_files[1] = path;
  engine.data_file_count = 1;
  engine.next_entry = 1;
  engine.missed_count = 0;
}

// Runs in a child process so that each size has its own peak memory figure.
void measure(const std::string& path, int records) {
  dv::Settings settings;
  dv::bench::SilentPrompts prompts;
  dv::Engine engine(settings, prompts);
  // The baseline is taken before the file is read, so that the later peak can be set against it.
  const long rss_before = peak_rss_kib();
  // Best of five runs, in CPU time (the machine is shared) and in wall time.
  double best_cpu = 1e9, best_wall = 1e9;
  for (int run = 0; run < 5; ++run) {
    prepare(engine, path);
    const double cpu = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    dv::read_data_file(engine, path);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    // The two minima are kept separately, so the best processor time and the best wall time may
    // come from different runs.
    best_cpu = std::min(best_cpu, cpu_seconds() - cpu);
    best_wall = std::min(best_wall, wall.count());
  }
  // next_entry is the next free number and starts at 1, so 1 is taken off: a value of 1235 means
  // 1234 filed records.
  std::printf(
      "%9d records  %6.1f MB  read+evaluate+expand: CPU %6.3f s = %5.2f M records/s, wall %6.3f s = %5.2f M "
      "records/s  due filed %d  missed %d  peak RSS %ld KiB (before reading %ld KiB)  messages %d\n",
      records, std::filesystem::file_size(path) / 1e6, best_cpu, records / best_cpu / 1e6, best_wall,
      records / best_wall / 1e6, engine.next_entry - 1, engine.missed_count, peak_rss_kib(), rss_before,
      prompts.count);

  // Expansion alone, for every template of a sample, as if every record were due.
  std::vector<std::string> templates = {
      "Anna 1 hat am <event_dddd>, <event_d.mmmm> Geburtstag (<years_after_date> Jahre)\r\n",
      "Termin 2: <days_before_event_text_first>, <dd.mm.yyyy>\r\nRaum 17\r\n",
      "Alle paar Tage 3: <event_d.m.yyyy>\r\n", "Stammtisch 4, <event_ddd> <event_dd.mm.>\r\n",
      "Namenstag 5: Eva\r\n"};
  const int n = records;
  size_t chars = 0;
  const double cpu = cpu_seconds();
  // The five templates take turns, the event moves from the reference day to 29 days later (15
  // June to 14 July) and the record date covers 20000 to 39999. Summing the sizes makes use of
  // each result.
  for (int i = 0; i < n; ++i) {
    dv::Date event = engine.reference_date + i % 30;
    chars += dv::expand_template(engine, templates[i % templates.size()], dv::Date(20000 + i % 20000), event)
                 .size();
  }
  const double took = cpu_seconds() - cpu;
  std::printf("expand_template alone: CPU %.2f M templates/s (%zu characters)\n", n / took / 1e6, chars);
}

} // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path() / "dorvalen_bench";
  std::filesystem::create_directories(dir);
  // A record count as second argument measures that size only (for profiling).
  const std::vector<int> sizes =
      argc > 2 ? std::vector<int>{std::stoi(argv[2])} : std::vector<int>{100000, 1000000};
  for (int records : sizes) {
    const std::string path = (dir / ("bench_" + std::to_string(records) + ".dvx")).string();
    generate(path, records);
    // fork copies the stdout buffer as well. Text still waiting in it would be printed by the
    // child and again by the parent.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      measure(path, records);
      std::fflush(stdout);
      // _exit ends the child without flushing stdio or running exit handlers inherited from the
      // parent, hence the explicit flush before it.
      _exit(0);
    }
    int status = 0;
    // The parent waits before it deletes the file the child reads, and the sizes are measured one
    // after the other instead of competing for the processor.
    waitpid(child, &status, 0);
    std::filesystem::remove(path);
  }
  return 0;
}
