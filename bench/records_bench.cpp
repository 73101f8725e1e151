// Record-list benchmark of the core: generates record files and times loading the list, sorting
// it, deleting one record (against copying the file) and auto-deleting the expired records.
// Not a test; run by bench/record_list.sh or by hand:
//   records_bench generate RECORDS FILE   writes a file (10 % expired one-time records)
//   records_bench ops FILE                prints the timings, in milliseconds, best of five (wall
//                                         time, with the processor time of that run)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <time.h>
#include <unistd.h>

#include "bench_prompts.hpp"
#include "core/records/auto_delete.hpp"
#include "core/records/record_changes.hpp"
#include "core/records/record_list.hpp"
#include "core/records/record_sort.hpp"

namespace {

// The seed is fixed, so the same count gives the same file with the same build. next returns 0 to
// bound - 1 from the upper bits, and bound must be greater than 0.
struct Random {
  uint64_t state = 0x9E3779B97F4A7C15ull;
  uint32_t next(uint32_t bound) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>((state >> 33) % bound);
  }
};

const char* const kNames[] = {"Anna", "Bärbel", "Clara", "Dieter", "Eva", "Frank", "Jürgen", "Hans"};
const char* const kGroups[] = {"geburtstage", "Termine", "sonstiges", "Verein"};

// The reference day of the benchmark: 15 June 2024.
const dv::Date kToday = dv::make_date(2024, 6, 15);

// The kind follows from the record number, not from chance. Every ten records hold one expired,
// five yearly, two once from today on, one periodic and one monthly, so 1000 records contain
// exactly 100 expired ones.
void generate(int count, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  Random rnd;
  for (int i = 1; i <= count; ++i) {
    const char* name = kNames[rnd.next(8)];
    const uint32_t color = rnd.next(0x1000000);
    std::fprintf(f, "\r\n<record>\r\n");
    if (i % 10 == 0) { // expired one-time record
      // The date lies 1 to 700 days before the reference day. The extra 1 keeps today itself out,
      // so these records are past for certain.
      std::fprintf(f, "<date=%d>\r\n<active=once>\r\n<active_before=%u>\r\n<group=Termine>\r\n",
                   kToday.serial() - 1 - static_cast<int>(rnd.next(700)), rnd.next(15));
      std::fprintf(f, "Termin %d mit %s am <dd.mm.yyyy>\r\nRaum %u\r\n", i, name, rnd.next(400));
    } else if (i % 10 < 6) {
      std::fprintf(f, "<date=%u>\r\n<active_before=%u>\r\n<color=%u>\r\n<group=%s>\r\n",
                   10000 + rnd.next(35000), rnd.next(15), color, kGroups[rnd.next(4)]);
      std::fprintf(f, "%s %d hat am <event_dddd>, <event_d.mmmm> Geburtstag (<years_after_date> Jahre)\r\n",
                   name, i);
    } else if (i % 10 < 8) {
      // The offset runs from 0 to 699, so the earliest of these dates is the reference day and
      // none lies before it.
      std::fprintf(f, "<date=%d>\r\n<active=once>\r\n<active_before=%u>\r\n<color=%u>\r\n",
                   kToday.serial() + static_cast<int>(rnd.next(700)), rnd.next(15), color);
      std::fprintf(f, "\tBesprechung %d: <days_before_event_text>\r\n", i);
    } else if (i % 10 == 8) {
      std::fprintf(f, "<date=%u>\r\n<active=periodic>\r\n<periodic_repeat=%u>\r\n", 40000 + rnd.next(5000),
                   7 + rnd.next(30));
      std::fprintf(f, "Müll %d\r\n", i);
    } else {
      std::fprintf(f,
                   "<active=monthly>\r\n<active_day=%u>\r\n<group=Sonstiges>\r\nMiete %d\r\nKonto %u\r\n"
                   "Betrag <d.m.>\r\n",
                   1 + rnd.next(28), i, rnd.next(100000));
    }
    std::fprintf(f, "</record>\r\n");
  }
  std::fclose(f);
}

// Wall and processor time (user + system, this process) of one run, in milliseconds.
struct Timing {
  // The start value is far above any expected time, so the first run replaces it.
  double wall = 1e9;
  double cpu = 1e9;
};

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The run of five with the least wall time.
Timing best_of_five(const std::function<void()>& prepare, const std::function<void()>& work) {
  Timing best;
  for (int run = 0; run < 5; ++run) {
    // Preparation runs before either clock is read, so restoring files or the order costs the
    // measurement nothing.
    prepare();
    const double cpu_start = cpu_ms();
    const auto start = std::chrono::steady_clock::now();
    work();
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Both values come from the same run. Wall times of 12, 10 and 11 ms with processor times of
    // 9, 9.5 and 8 ms give 10 and 9.5, not the smaller 8.
    if (wall < best.wall) best = {wall, cpu_ms() - cpu_start};
  }
  return best;
}

// The name gets the suffix _ms, so "load" prints a line such as "load_ms 12.3 (cpu 11.9)".
void print(const char* name, const Timing& t) { std::printf("%s_ms %.1f (cpu %.1f)\n", name, t.wall, t.cpu); }

// The given file is only read or copied. Deleting and auto-deleting work on a copy in a temporary
// folder, so the same file can serve for repeated runs.
int ops(const std::string& file) {
  namespace fs = std::filesystem;
  dv::Settings settings;
  // Messages are echoed because their count does not appear in the results printed below.
  dv::bench::SilentPrompts prompts(true);
  dv::Engine engine(settings, prompts);
  engine.reference_date = kToday;
  engine.group_list = {"", "Geburtstage", "Termine", "Sonstiges", "Verein"};
  // The process number in the name keeps two runs at the same time out of each other's files.
  const fs::path folder = fs::temp_directory_path() / ("records_bench_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string work = (folder / "work.dvx").string();
  const std::string copy = (folder / "copy.dvx").string();
  const auto fresh = [&] { fs::copy_file(file, work, fs::copy_options::overwrite_existing); };

  dv::RecordList list;
  // The list lives outside the timed function, since the sorts and the choice of the middle record
  // need it afterwards. From the second run on, the time includes replacing the previous list.
  const Timing load = best_of_five([] {}, [&] { list = dv::load_record_list(engine, file); });
  std::vector<size_t> order(list.rows.size());
  // Fills the order with 0, 1, 2 and so on before each sort. Otherwise runs two to five would sort
  // what the first had already sorted.
  const auto file_order = [&] { std::iota(order.begin(), order.end(), 0); };
  const Timing by_date =
      best_of_five(file_order, [&] { dv::sort_record_list(list.rows, order, dv::SortKey::DateYear); });
  const Timing by_group =
      best_of_five(file_order, [&] { dv::sort_record_list(list.rows, order, dv::SortKey::Group); });
  // Each run starts without a target file. remove simply returns false when there is none, as in
  // the first run.
  const Timing copied = best_of_five(
      [&] { fs::remove(copy); }, [&] { fs::copy_file(file, copy, fs::copy_options::overwrite_existing); });
  // A rewrite flushes its file to disk before renaming it into place; a copy that does the same.
  const Timing copied_flushed =
      best_of_five([&] { fs::remove(copy); },
                   [&] {
                     fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
                     // fsync acts on the file, not only on what was written through this
                     // descriptor, so a second, read-only descriptor is enough to flush what
                     // copy_file wrote.
                     const int fd = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
                     ::fsync(fd);
                     ::close(fd);
                   });
  const int middle = static_cast<int>(list.rows.size() / 2);
  // The work file is restored before each run, so every deletion starts from the full list instead
  // of one already shortened.
  const Timing remove_one = best_of_five(fresh, [&] { dv::delete_record(engine, work, middle); });
  int moved = 0;
  const Timing auto_delete = best_of_five(
      [&] {
        fresh();
        // The file for the moved records is removed too, so no run starts with the records the
        // previous one left there.
        fs::remove(folder / "deleted.dvx");
      },
      [&] {
        // The count is overwritten in each run. All five start from the same files and the same
        // fixed noon, so the last value stands for each of them.
        moved = dv::auto_delete_expired(engine, work, (folder / "deleted.dvx").string(),
                                        dv::make_datetime(kToday, 12, 0))
                    .moved;
      });
  // The results printed below are all in memory, so the folder can go first.
  fs::remove_all(folder);
  std::printf("records %zu\n", list.rows.size());
  print("load", load);
  print("sort_date", by_date);
  print("sort_group", by_group);
  print("copy", copied);
  print("copy_flushed", copied_flushed);
  print("delete", remove_one);
  print("auto_delete", auto_delete);
  std::printf("auto_deleted %d\n", moved);
  return 0;
}

} // namespace

// A mode counts only with its exact number of arguments. Everything else, including no argument at
// all, ends with the usage line and exit code 2. A record count that is not a number makes
// std::stoi throw.
int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "generate" && argc == 4) {
    generate(std::stoi(argv[2]), argv[3]);
    return 0;
  }
  if (mode == "ops" && argc == 3) return ops(argv[2]);
  std::fprintf(stderr, "usage: records_bench generate RECORDS FILE | records_bench ops FILE\n");
  return 2;
}
