// One case of the cost test at one size: builds the input, then runs the work once inside
// dorvalen_cost_measured, the only function whose instructions the test counts (callgrind's
// --toggle-collect). Usage: dorvalen_cost_case CASE N FOLDER
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "bench_prompts.hpp"
#include "core/engine/expand.hpp"
#include "core/engine/reader.hpp"
#include "core/records/record_changes.hpp"
#include "core/records/record_list.hpp"

// Not inlined, so that callgrind can count from its entry to its return.
extern "C" __attribute__((noinline)) void dorvalen_cost_measured(const std::function<void()>& work) {
  work();
}

namespace dv {
namespace {

// Reserving the full size first avoids copying the text again and again as it grows. n must not be
// negative, as the cast would turn it into a huge size.
std::string repeated(const std::string& piece, int n) {
  std::string out;
  out.reserve(piece.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// The engine exists before the measured work starts; the work is what the program does with it.
struct Program {
  // The order of the members matters: the engine is built from settings and prompts, so they must
  // be declared before it, and they also outlive it.
  Settings settings;
  bench::SilentPrompts prompts;
  Engine engine{settings, prompts};
  // A fixed date keeps the work, and with it the count, the same from day to day.
  Program() { engine.reference_date = make_date(2024, 5, 2); }
};

void write_file(const std::string& path, const std::string& bytes) {
  // Binary mode keeps each CR LF as given. The stream is a temporary that closes at the end of
  // this statement, so the bytes are written out before the file is read.
  std::ofstream(path, std::ios::binary) << bytes;
}

// The file read as the main file, the way the display reads it.
std::function<void()> read_main(Program& p, const std::string& path, const std::string& bytes) {
  // The file is written while the case is being built, outside the measured call; just the
  // returned function is counted. It holds the Program by reference, so the Program must still
  // exist when it runs.
  write_file(path, bytes);
  return [&p, path] {
    // The list of data files is used from index 1, so the main file goes there and the count is 1.
    p.engine.data_files[1] = path;
    p.engine.data_file_count = 1;
    read_data_file(p.engine, path);
  };
}

using Case = std::function<std::function<void()>(Program&, const std::string& folder, int n)>;

const std::map<std::string, Case>& cases() {
  // Built at the first call and kept, so both calls in main see the same map.
  static const std::map<std::string, Case> all = {
      {"records",
       [](Program& p, const std::string& folder, int n) {
         return read_main(p, folder + "/main.dvx",
                          repeated("<record>\r\n<active=always>\r\nA <d>\r\n</record>\r\n", n));
       }},
      {"wrong_dates",
       [](Program& p, const std::string& folder, int n) {
         // One record with n date lines whose value, "xx", is no date.
         return read_main(p, folder + "/main.dvx",
                          "<record>\r\n" + repeated("<date=xx>\r\n", n) + "A\r\n</record>\r\n");
       }},
      {"links",
       [](Program& p, const std::string& folder, int n) {
         // All n tags name this one small file, so the input grows in links and not in linked
         // text.
         write_file(folder + "/linked.dvx", "<record>\r\nL\r\n</record>\r\n");
         return read_main(p, folder + "/main.dvx", repeated("<add_file=linked.dvx>\r\n", n));
       }},
      {"long_line",
       [](Program& p, const std::string& folder, int n) {
         return read_main(p, folder + "/main.dvx",
                          "<record>\r\n" + std::string(static_cast<size_t>(n), 'x') + "\r\n</record>");
       }},
      {"tabs_and_lone_cr",
       [](Program& p, const std::string& folder, int n) {
         // n TABs and a CR with no LF after it, the only line end in the file.
         return read_main(p, folder + "/main.dvx", std::string(static_cast<size_t>(n), '\t') + "\r");
       }},
      {"placeholders",
       [](Program& p, const std::string&, int n) {
         // The text is built in the capture, when the case is set up, so the repeating is not
         // counted with the expansion.
         return [&p, text = repeated("<d>.<mm>.<yyyy> ", n)] {
           Date event = p.engine.reference_date;
           expand_template(p.engine, text, make_date(1961, 3, 5), event);
         };
       }},
      {"index",
       [](Program& p, const std::string& folder, int n) {
         const std::string path = folder + "/main.dvx";
         write_file(path, repeated("<record>\r\nA\r\n</record>\r\n", n));
         return [&p, path] {
           std::vector<int> starts, ends;
           index_records(p.engine, path, starts, ends);
         };
       }},
      {"record_list",
       [](Program& p, const std::string& folder, int n) {
         const std::string path = folder + "/main.dvx";
         write_file(path,
                    repeated("<record>\r\n<date=25700>\r\n<active_before=7>\r\nA <d>\r\n</record>\r\n", n));
         return [&p, path] { load_record_list(p.engine, path); };
       }},
      {"delete",
       [](Program& p, const std::string& folder, int n) {
         const std::string path = folder + "/main.dvx";
         write_file(path, repeated("<record>\r\n<date=25700>\r\nA\r\n</record>\r\n", n));
         // Takes a record from the middle, 5000 of 10000, so that there are many records to keep
         // both before and after it.
         return [&p, path, n] { delete_record(p.engine, path, n / 2); };
       }},
  };
  return all;
}

} // namespace
} // namespace dv

int main(int argc, char** argv) {
  // Four arguments are the program's name and the three of the usage line. An unknown case is
  // turned away here, so at() below finds its entry.
  if (argc != 4 || !dv::cases().count(argv[1])) {
    std::fprintf(stderr, "usage: dorvalen_cost_case CASE N FOLDER\n");
    return 2;
  }
  dv::Program program;
  // This builds the input and gives back the work without running it. atoi turns a text that is no
  // number into 0.
  const auto work = dv::cases().at(argv[1])(program, argv[3], std::atoi(argv[2]));
  dorvalen_cost_measured(work);
  return 0;
}
