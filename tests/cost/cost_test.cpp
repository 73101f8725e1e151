// Readers whose work could grow faster than their input: each case is timed on an input of size n
// and of size 2n, and the larger may take at most three times as long (linear work takes twice,
// quadratic four times). Ratios, not absolute times, so a slow or busy machine passes alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "core/engine/expand.hpp"
#include "core/engine/reader.hpp"
#include "support/recording_prompts.hpp"
#include "support/scratch_folder.hpp"

namespace dv {
namespace {

// Builds the input for size n (not timed) and returns the work to time.
using Case = std::function<std::function<void()>(int n)>;

// Processor time of this thread, so that other processes on a busy machine do not count.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double seconds(const std::function<void()>& work) {
  const double start = thread_seconds();
  work();
  return thread_seconds() - start;
}

// Doubles n from `n` until one run takes 50 ms or n reaches 2^20 (so fixed costs are small), then
// gives the time of 2n over the time of n: the fastest of seven runs each, the two sizes taking
// turns so that both meet the same conditions.
double growth(const Case& make, int n) {
  constexpr double kLongEnough = 0.05;
  constexpr int kLargest = 1 << 20;
  while (n < kLargest && seconds(make(n)) < kLongEnough) n *= 2;
  const auto small = make(n);
  const auto large = make(2 * n);
  double small_best = 1e9, large_best = 1e9;
  for (int i = 0; i < 7; ++i) {
    small_best = std::min(small_best, seconds(small));
    large_best = std::min(large_best, seconds(large));
  }
  return large_best / small_best;
}

// Work that grows faster than linear more than triples every time; a busy machine now and then
// disturbs one measurement, so a case fails only when three in a row say so.
double repeated_growth(const Case& make) {
  double ratio = growth(make, 64);
  for (int attempt = 1; attempt < 3 && ratio > 3.0; ++attempt) ratio = growth(make, 64);
  return ratio;
}

struct Reading {
  Settings settings;
  test::RecordingPrompts prompts;
  Engine engine{settings, prompts};
};

// The bytes read as the main file of a fresh engine, from memory.
std::function<void()> read_main(std::string bytes, std::string main_path = "main.dvx") {
  return [bytes = std::move(bytes), main_path] {
    Reading r;
    r.engine.reference_date = make_date(2024, 5, 2);
    r.engine.data_files[1] = main_path;
    LineReader lines;
    lines.open_bytes(bytes);
    read_data_file(r.engine, main_path, lines);
  };
}

std::string repeated(const std::string& piece, int n) {
  std::string out;
  out.reserve(piece.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

TEST(Cost, ReadersGrowLinearly) {
  const auto linked = test::scratch_folder() / "linked.dvx";
  std::ofstream(linked, std::ios::binary) << "<record>\r\nL\r\n</record>\r\n";
  const std::string main_path = (test::scratch_folder() / "main.dvx").string();

  const std::vector<std::pair<std::string, Case>> cases = {
      {"records",
       [](int n) { return read_main(repeated("<record>\r\n<active=always>\r\nA <d>\r\n</record>\r\n", n)); }},
      {"wrong dates in one record",
       [](int n) { return read_main("<record>\r\n" + repeated("<date=xx>\r\n", n) + "A\r\n</record>\r\n"); }},
      {"links to one file",
       [&](int n) { return read_main(repeated("<add_file=linked.dvx>\r\n", n), main_path); }},
      {"one long line",
       [](int n) { return read_main("<record>\r\n" + std::string(n, 'x') + "\r\n</record>"); }},
      {"one long line of TABs and a lone CR at the end",
       [](int n) { return read_main(std::string(n, '\t') + "\r"); }},
      {"placeholders in one line",
       [](int n) {
         return [text = repeated("<d>.<mm>.<yyyy> ", n)] {
           Reading r;
           r.engine.reference_date = make_date(2024, 5, 2);
           Date event = r.engine.reference_date;
           expand_template(r.engine, text, make_date(1961, 3, 5), event);
         };
       }},
      {"index of many records",
       [](int n) {
         return [bytes = repeated("<record>\r\nA\r\n</record>\r\n", n)] {
           LineReader lines;
           lines.open_bytes(bytes);
           std::vector<int> starts, ends;
           index_records(lines, starts, ends);
         };
       }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    EXPECT_LE(repeated_growth(make), 3.0);
  }
}

} // namespace
} // namespace dv
